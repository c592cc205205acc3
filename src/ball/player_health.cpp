#include <string>

#include "ball/anim_ball_player.h"
#include "ball/health_ui.h"
#include "ball/player.h"
#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"
#include "progress/assist_settings.h"
#include "progress/ball_data.h"
#include "flow/screen_messages.h"
#include "services/tracking_manager.h"
#include "sound/sound_manager.h"

namespace rb {

namespace {
constexpr int kRefilledHealth = 3;
constexpr double kProtection = 1.0;
constexpr double kBlinkPeriod = 0.06;
constexpr double kSinkTime = 3.0;
constexpr int kWaterDamage = 5;
constexpr float kSinkGravity = 0.05f;
constexpr Color kHurtTint{1, 0, 0, 0.75f};
}  // namespace

void Player::SubtractHealth(int damage, std::function<void(int)> cbDied) {
  // A ball a pit took out of play loses its life even while protected: otherwise it
  // would stay hidden in the pit for good.
  if (_immortal && gameObject().activeInHierarchy()) return;
  if (_lifeLostAt == scene().time().fixedTime) {
    // One step costs at most one life, whatever hid the ball meanwhile: a pit met in
    // the same step as the spike that took the life gives the revived ball back.
    if (_shownAfterLifeLost && !gameObject().activeSelf()) gameObject().SetActive(true);
    return;
  }
  if (auto* s = SoundManager::Instance()) s->PlayerHurt();
  ballData->health -= damage;
  int lv = GameData::Instance().Lv().Value();
  if (ballData->health <= 0) {
    // Any sinking or protection in progress ends with this life.
    _waterTimer.Dispose();
    _waterPending = false;
    if (_immortal) EndProtection();
    ballData->life -= 1;
    ballData->health = kRefilledHealth;
    _lifeLostAt = scene().time().fixedTime;
    if (cbDied) cbDied(ballData->life);
    if (ballData->life < 0) {
      ballData->life = 0;
      MessageBroker::Default().Publish(PopupContinueMessage{});
      if (TrackingManager::instance) TrackingManager::instance->LevelFail(lv);
    } else {
      MessageBroker::Default().Publish(ReviveMessage(false));
      if (TrackingManager::instance) TrackingManager::instance->Revive("player_has_life", lv);
    }
    _shownAfterLifeLost = gameObject().activeSelf();
  } else {
    _immortal = true;
    _spriteImmortal.Dispose();
    _countImmortal.Dispose();
    if (AnimBallPlayer* anim = _animBall.Get()) anim->Hurt(nullptr);
    StartBlink();
    _countImmortal = scene().gameTimers().After(kProtection, [this] { EndProtection(); });
  }
  PublishHealth();
}

void Player::StartBlink() {
  _blinkRed = false;
  // No fast flashing for players who asked for less: a steady hurt tint instead.
  if (AssistSettings::ReducedMotion().Value()) {
    _blinkRed = true;
    SetTint(kHurtTint);
    return;
  }
  _spriteImmortal = scene().gameTimers().Every(kBlinkPeriod, [this] {
    _blinkRed = !_blinkRed;
    SetTint(_blinkRed ? kHurtTint : Color::White());
  });
}

void Player::EndProtection() {
  _immortal = false;
  _spriteImmortal.Dispose();
  _countImmortal.Dispose();
  SetTint(Color::White());
  if (_waterPending) {
    _waterPending = false;
    SubtractHealth(kWaterDamage, nullptr);
  }
}

void Player::SetTint(Color color) {
  if (AnimBallPlayer* anim = _animBall.Get())
    if (SkeletonAnimation* face = anim->Anim()) face->SetColor(color);
  if (SpriteRenderer* icon = _icon.Get()) icon->SetColor(color);
}

void Player::DropWater() {
  if (_isWater) return;
  _isWater = true;
  MessageBroker::Default().Publish(StopControlUiGameMessage(true));
  _waterTimer = scene().gameTimers().After(kSinkTime, [this] {
    // Protected now: the water takes its life once the protection ends, so the
    // ball is never left sinking with its controls blocked.
    if (_immortal) _waterPending = true;
    else SubtractHealth(kWaterDamage, nullptr);
  });
  if (Rigidbody2D* rb = _rb2d.Get()) {
    rb->SetVelocity({0, 0});
    rb->SetGravityScale(kSinkGravity);
  }
  if (AnimBallPlayer* anim = _animBall.Get()) anim->Water();
}

void Player::AddHealth(int heart) {
  if (ballData->health > 2) return;
  ballData->health += heart;
  PublishHealth();
}

void Player::Revive() {
  if (Rigidbody2D* rb = _rb2d.Get()) {
    // Back to the ball's own tuning, not a fixed 1: a remote tuning may set another.
    rb->SetGravityScale(_gravityScale);
    rb->SetVelocity({0, 0});
  }
  _isWater = false;
  // A sinking that ended some other way must not cost a second life later.
  _waterTimer.Dispose();
  _waterPending = false;
  if (AnimBallPlayer* anim = _animBall.Get()) anim->Idle();
  PlayEffect(_effRevive.Get(), 3.0);
  if (SpriteRenderer* icon = _icon.Get()) {
    Transform& t = icon->transform();
    t.SetLocalScale({0, 0, 0});
    Handle<SpriteRenderer> iconHandle = HandleTo(icon);
    bag() += scene().gameTimers().After(1.0, [this, iconHandle] {
      if (SpriteRenderer* i = iconHandle.Get()) bag() += DoScale(i->transform(), 1.0f, 0.5).AsSubscription();
    });
  }
}

void Player::PlayEffect(GameObject* effect, double seconds) {
  if (!effect) return;
  effect->SetActive(true);
  for (auto* p : effect->GetComponentsInChildren<ParticleSystem>()) p->Play();
  bag() += scene().gameTimers().After(seconds, [object = effect->handle()] {
    GameObject* eff = object.Get();
    if (!eff) return;
    for (auto* p : eff->GetComponentsInChildren<ParticleSystem>()) p->Pause();
    eff->SetActive(false);
  });
}

void Player::PublishHealth() { MessageBroker::Default().Publish(HealthUI::Message(ballData)); }

}  // namespace rb
