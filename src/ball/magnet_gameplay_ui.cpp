/*
 * Shows the magnet widget while a magnet runs, driven by one message: Use true shows it and starts
 * a timer, Use false hides it early. Show, Stop and the timer share `_observer`, so there is one
 * pending hide at a time. Showing again undoes what an earlier run left behind, such as a faded
 * icon.
 */
#include "ball/magnet_gameplay_ui.h"

#include "core/message_broker.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/image.h"

namespace rb {

void MagnetGameplayUI::Describe(TypeBuilder<MagnetGameplayUI>& t) {
  t.Field("_icon", &MagnetGameplayUI::_icon).Field("_iconEff", &MagnetGameplayUI::_iconEff);
}

void MagnetGameplayUI::Awake() {
  // Subscribed when created, so the widget hears a magnet even while it is hidden.
  bag() += MessageBroker::Default().Receive<Message>([this](const Message& m) {
    if (m.Use) Show();
    else Stop();
  });
  gameObject().SetActive(false);
}

void MagnetGameplayUI::OnDestroy() {
  // The timer and the fade both hold `this`, so they must end before the widget does.
  _observer.Dispose();
  _fade.Kill();
}

void MagnetGameplayUI::Show() {
  if (TweenAnimation* eff = _iconEff.Get()) eff->gameObject().SetActive(true);
  gameObject().SetActive(true);
  // A fade left from the last run would otherwise pull the icon's alpha down again after the
  // colour is reset.
  _fade.Kill();
  GameObject* icon = _icon.Get();
  if (Image* image = icon ? icon->GetComponent<Image>() : nullptr) image->SetColor(Color::White());
  if (auto* anim = icon ? icon->GetComponent<TweenAnimation>() : nullptr) anim->DoPlay();
  if (TweenAnimation* eff = _iconEff.Get()) eff->DoRestart();
  // A new magnet restarts the wait: with messages at 0 s and 100 s, the widget hides at 399 s, not
  // 299 s.
  _observer.Dispose();
  _observer = scene().gameTimers().After(kShownSeconds, [this] {
    GameObject* icon = _icon.Get();
    if (Image* image = icon ? icon->GetComponent<Image>() : nullptr)
      _fade = DoFade(*image, 0, kFadeSeconds).OnComplete([this] { _observer.Dispose(); });
    PauseAnimations();
    gameObject().SetActive(false);
  });
}

void MagnetGameplayUI::Stop() {
  // Cancels the pending hide, so it cannot cut short a magnet shown later.
  _observer.Dispose();
  PauseAnimations();
  gameObject().SetActive(false);
}

void MagnetGameplayUI::PauseAnimations() {
  GameObject* icon = _icon.Get();
  if (auto* anim = icon ? icon->GetComponent<TweenAnimation>() : nullptr) anim->DoPause();
  if (TweenAnimation* eff = _iconEff.Get()) eff->DoPause();
}

}  // namespace rb
