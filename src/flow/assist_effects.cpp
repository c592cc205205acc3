#include "flow/assist_effects.h"

#include "flow/game_data.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/ui_style.h"
#include "progress/assist_settings.h"

namespace rb {

void AssistEffects::Apply() {
  GameData& data = GameData::Instance();
  TypeScreen screen = data.CurrentScreen.Value();
  bool inLevel = screen == TypeScreen::game_play || screen == TypeScreen::pause;
  double speed = inLevel ? AssistSettings::SpeedScale() : 1.0;
  scene().time().speed = speed;
  if (screen == TypeScreen::game_play && speed < 1.0) data.Assisted = true;
  if (auto* style = scene().Service<UiStyle>()) style->textScale = AssistSettings::TextScale();
  // Shakes set in level data (a falling icicle's warning) calm down with the element shakes.
  if (auto* tweens = TweenEngine::Of(scene()))
    tweens->shakeShare = AssistSettings::ReducedMotion().Value() ? AssistSettings::kCalmShakeShare : 1.0f;
}

}  // namespace rb
