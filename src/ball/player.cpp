/*
 * Sets up the ball, ties it to the rest of the level and caps its speed. Awake finds the
 * components and Start does the wiring: tuning first, then the skin record, contacts, buttons and
 * the first health and key messages. From then on the work is driven by events: contacts run the
 * ground test, buttons call the push methods and a velocity watcher calls OnVelocity. Update only
 * trims what physics produced.
 */
#include "ball/player.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "ball/anim_ball_player.h"
#include "core/message_broker.h"
#include "flow/canvas_controller.h"
#include "flow/fixed_button.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/base/log.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweens.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"

namespace rb {

void Player::Describe(TypeBuilder<Player>& t) {
  t.Field("ballData", &Player::ballData)
      .Field("_icon", &Player::_icon)
      .Field("_force", &Player::_force)
      .Field("_forceMode", &Player::_forceMode)
      .Field("_forceJump", &Player::_forceJump)
      .Field("_forceJumpSpring", &Player::_forceJumpSpring)
      .Field("_forceModeJump", &Player::_forceModeJump)
      .Field("_forceTorque", &Player::_forceTorque)
      .Field("_forceModeTorque", &Player::_forceModeTorque)
      .Field("_maxSpeedX", &Player::_maxSpeedX)
      .Field("_maxSpeedY", &Player::_maxSpeedY)
      .Field("_magnet", &Player::_magnet)
      .Field("_effRevive", &Player::_effRevive)
      .Field("_effChangeSkin", &Player::_effChangeSkin)
      .Field("_hasMaxJump", &Player::_hasMaxJump)
      .Field("_maxAngular", &Player::_maxAngular)
      .Field("_layerMask", &Player::_layerMask);
}

// Logging both texts shows a field lost in the round trip as a difference between the two lines.
// The record returned is the built one, not the parsed one.
PlayerSetting Player::GenerateDefault() {
  PlayerSetting setting;
  std::string json = setting.ToJson();
  Log::Info(json);
  std::string error;
  if (auto back = PlayerSetting::Parse(json, &error)) Log::Info(back->ToJson());
  else Log::Error(error);
  return setting;
}

void Player::Awake() {
  _rb2d = HandleTo(GetComponent<Rigidbody2D>());
  // A collider that is not a circle gives an empty handle, and Start then connects no contact
  // callbacks.
  _col = HandleTo(dynamic_cast<CircleCollider2D*>(GetComponent<Collider2D>()));
  _animBall = HandleTo(gameObject().GetComponentInChildren<AnimBallPlayer>(true));
  // Start reads `ballData` without a check, and PickSkinRecord may leave it as it is, so it must
  // never be null from here on.
  if (!ballData) ballData = std::make_shared<BallData>();
  PrepareKeys();
  bag() += MessageBroker::Default().Receive<StopControlUiGameMessage>(
      [this](const StopControlUiGameMessage& m) { _stopControl = m.NoInteract; });
}

void Player::Start() {
  _isWater = false;
  if (GameObject* eff = _effRevive.Get()) eff->SetActive(false);
  if (GameObject* eff = _effChangeSkin.Get()) eff->SetActive(false);

  // Read once: a tuning that arrives later applies to the next ball.
  if (auto setting = GameData::Instance().PlayerSetting) ApplySetting(*setting);
  // Read after the tuning, which may have changed the body's gravity scale, so the remembered
  // value is the tuned one.
  if (Rigidbody2D* rb = _rb2d.Get()) _gravityScale = rb->gravityScale();

  if (Collider2D* magnet = _magnet.Get()) magnet->gameObject().SetActive(false);

  PickSkinRecord();
  // Must follow PickSkinRecord, which may swap `ballData` for a new copy.
  SetSkin(ballData);
  Log::Info(EnumName(ballData->SkinBall()));

  // BindControls works through this handle and binds nothing while it is empty.
  _canvasController = HandleTo(CanvasController::Singleton());
  if (!_rb2d) Log::Error("Don't have rigidbody2D");

  if (CircleCollider2D* col = _col.Get()) {
    bag() += col->onCollisionEnter().Connect([this](const Collision2D& c) {
      GroundTest();
      if (c.collider && c.collider->gameObject().CompareTag("WoodBox")) Laugh();
    });
    bag() += col->onCollisionStay().Connect([this](const Collision2D&) { GroundTest(); });
    // Losing one contact clears the flag even if others remain; their stay callbacks then run the
    // ground test again.
    bag() += col->onCollisionExit().Connect([this](const Collision2D&) { _onGround = false; });
  }

  BindControls();
  // Sent once the skin record is final, so the displays do not start from the template's values.
  PublishHealth();
  PublishKeys();

  if (Rigidbody2D* rb = _rb2d.Get()) {
    // The watcher holds a handle instead of the pointer, so a destroyed body reads as zero
    // velocity.
    Handle<Rigidbody2D> body = HandleTo(rb);
    bag() += scene().watchers().Watch<Vec2>([body] { return body ? body->velocity() : Vec2{}; },
                                            [this](const Vec2& v) { OnVelocity(v); });
  }
}

void Player::ApplySetting(const PlayerSetting& setting) {
  // Copies a value only when the tuning names its key. A tuning with just `_maxSpeedX` = 7 changes
  // that cap and leaves `_force` and the others at their template values.
  auto take = [&setting](const char* key, auto& field, const auto& value) {
    if (setting.Gives(key)) field = value;
  };
  take("_maxAngular", _maxAngular, setting._maxAngular);
  take("_forceTorque", _forceTorque, setting._forceTorque);
  take("_maxSpeedX", _maxSpeedX, setting._maxSpeedX);
  take("_maxSpeedY", _maxSpeedY, setting._maxSpeedY);
  take("_force", _force, setting._force);
  take("_forceJump", _forceJump, setting._forceJump);
  take("_forceModeJump", _forceModeJump, setting._forceModeJump);
  take("_forceModeTorque", _forceModeTorque, setting._forceModeTorque);
  take("_forceMode", _forceMode, setting._forceMode);
  // These four live on the body rather than in fields, so without a body they are dropped while
  // the values above still apply.
  if (Rigidbody2D* rb = _rb2d.Get()) {
    if (setting.Gives("mass")) rb->SetMass(setting.mass);
    if (setting.Gives("gravityScale")) rb->SetGravityScale(setting.gravityScale);
    if (setting.Gives("linearDrag")) rb->SetDrag(setting.linearDrag);
    if (setting.Gives("angularDrag")) rb->SetAngularDrag(setting.angularDrag);
  }
}

void Player::PickSkinRecord() {
  BallDataManager& skins = BallDataManager::Instance();
  // Without a current ball the record from Awake stays, even if a trial ball is set.
  if (!skins.CurrentBall()) return;
  // A copy, so the damage of a level never reaches the catalogue.
  const auto& source = skins.CurrentBallTrial() ? skins.CurrentBallTrial() : skins.CurrentBall();
  ballData = std::make_shared<BallData>(*source);
  Log::Info(EnumName(ballData->SkinBall()));
}

void Player::BindControls() {
  CanvasController* controls = _canvasController.Get();
  if (!controls) return;
  // Clear removes listeners left by anyone else, such as an earlier ball, so one press does not
  // push twice. The new callback goes into the bag and ends with this ball.
  auto bind = [this](FixedButton* button, void (Player::*operation)()) {
    if (!button) return;
    button->onPressed.Clear();
    bag() += button->onPressed.Add([this, operation] { (this->*operation)(); });
  };
  bind(controls->BtnLeft(), &Player::OnPressLeft);
  bind(controls->BtnRight(), &Player::OnPressRight);
  bind(controls->BtnJump(), &Player::OnPressJump);
  // Bound to the moment of pressing: the held event repeats each frame and would keep calling
  // ActiveMagnet.
  if (FixedButton* magnet = controls->BtnUseMagnet()) {
    magnet->onDown.Clear();
    bag() += magnet->onDown.Add([this] { ActiveMagnet(); });
  }
}

void Player::Update() {
  Rigidbody2D* rb = _rb2d.Get();
  // While control is stopped the caps are off too, and the body keeps whatever velocity it has.
  if (!rb || _stopControl) return;
  Vec2 v = rb->velocity();
  // With a cap of 5, a velocity of (8, -12) becomes (5, -12); the fall is left alone. Clamp needs
  // its low bound no higher than its high one, so the cap must not be negative.
  float capped = std::clamp(v.x, -_maxSpeedX, _maxSpeedX);
  if (capped != v.x) rb->SetVelocity({capped, v.y});
  float w = rb->angularVelocity();
  // The same both ways for spin: with a cap of 150, -200 becomes -150.
  float cappedW = std::clamp(w, -_maxAngular, _maxAngular);
  if (cappedW != w) rb->SetAngularVelocity(cappedW);
}

void Player::OnDestroy() {
  // These subscriptions are held outside the bag, so each must be ended by hand.
  _spriteImmortal.Dispose();
  _countImmortal.Dispose();
  _magnetObserver.Dispose();
  _waterTimer.Dispose();
  // The bag removes the button callbacks.
  bag().Dispose();
  _canvasController.Reset();
}

}  // namespace rb
