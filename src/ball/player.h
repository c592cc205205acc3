#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "ball/ball_data_field.h"
#include "ball/force_mode_field.h"
#include "ball/player_setting.h"
#include "core/subscription.h"
#include "core/vec.h"
#include "flow/i_character.h"
#include "flow/i_object_revive.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/tween_handle.h"

namespace rb {

class AnimBallPlayer;
class BallData;
class CanvasController;
class CircleCollider2D;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;

// The ball: rolls, spins and jumps only through forces, torque and impulses on its
// body, under the control buttons it binds at start; carries keys; takes damage,
// sinks in water and revives; shows its skin and face. Sits on the root of the
// "Ball" template, which puts the ball on layer 8 so its own ground rays skip it.
//
// Frame callbacks apply the speed caps; the button callbacks push once per
// rendered frame; the ground test runs from the circle collider's contacts after
// each physics step. Every timer and subscription ends with the ball.
//
// One component over a few files, each named for what it holds: player.cpp (fields,
// lifecycle, tuning, control binding), player_movement.cpp, player_health.cpp
// (damage, water, revive), player_skin.cpp (skin and face), player_magnet.cpp and
// player_keys.cpp.
class Player : public Component, public ICharacter, public IObjectRevive {
 public:
  using Setting = PlayerSetting;

  // The ball's carried keys (key id to count). Keys is the ball's live map.
  struct MessageKey {
    explicit MessageKey(std::shared_ptr<const std::map<int, int>> keys) : Keys(std::move(keys)) {}
    const std::shared_ptr<const std::map<int, int>> Keys;
  };

  static void Describe(TypeBuilder<Player>& t);

  // The reference tuning; logs its JSON text and the record read back from it.
  static PlayerSetting GenerateDefault();

  // Held buttons: one push per frame.
  void OnPressLeft();
  void OnPressRight();
  void OnPressJump();
  // A jump that needs no ground (springs); not within 0.1 s of another jump.
  void JumpSpring();
  // Glides into the goal at doorPos; the body is no longer simulated.
  void Win(Vec3 doorPos);

  void AddKey(int keyId);
  // Uses one key of keyId when carried; publishes the keys either way.
  void CheckKey(int keyId, bool& hasKey);
  void ResetKey();
  bool HasKeyWinPoint() const { return _hasKeyWinPoint; }
  void SetHasKeyWinPoint(bool value) { _hasKeyWinPoint = value; }

  // Damage, water, healing and revive.
  void SubtractHealth(int damage, std::function<void(int)> cbDied) override;
  void DropWater() override;
  void AddHealth(int heart);
  // Called by the level flow once it has put the ball at its revive point.
  void Revive() override;

  // Expressions and skin.
  void KillEnemy();
  void Laugh();
  void SetSkin(const std::shared_ptr<BallData>& skin);
  // A skin picked up inside the level: shown after 0.25 s; health and lives stay.
  void ChangeSkin(const std::shared_ptr<BallData>& skin);

  // Starts a magnet from the stock for 300 s; nothing when the stock is empty.
  void ActiveMagnet();
  void ResetMagnet();

  // The ball's own copy of its skin record: its health and lives.
  std::shared_ptr<BallData> ballData;

  // Takes the tuning's caps and forces (only the keys it gives), at once.
  void ApplySetting(const PlayerSetting& setting);
  float maxSpeedX() const { return _maxSpeedX; }
  float maxSpeedY() const { return _maxSpeedY; }
  float maxAngular() const { return _maxAngular; }
  float forceTorque() const { return _forceTorque; }
  Vec2 force() const { return _force; }
  Vec2 forceJump() const { return _forceJump; }

  bool onGround() const { return _onGround; }
  bool immortal() const { return _immortal; }
  bool isWater() const { return _isWater; }
  bool stopControl() const { return _stopControl; }
  const std::map<int, int>& keys() const { return *_keyBox; }
  Rigidbody2D* body() const { return _rb2d.Get(); }
  AnimBallPlayer* animBall() const { return _animBall.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PickSkinRecord();
  void BindControls();
  void GroundTest();
  void Jump(Vec2 force);
  void OnVelocity(Vec2 velocity);
  void PublishHealth();
  void PublishKeys();
  // Keeps a map node for the next key picked up, so picking one up in play allocates nothing.
  void PrepareKeys();
  void StartBlink();
  void EndProtection();
  void SetTint(Color color);
  // Shows an effect object and plays its particles; after `seconds` pauses and hides it.
  void PlayEffect(GameObject* effect, double seconds);
  bool IsSimulated() const;

  Handle<Rigidbody2D> _rb2d;
  Handle<CircleCollider2D> _col;
  Ref<SpriteRenderer> _icon;
  Vec2 _force{1, 0};
  ForceMode2D _forceMode = ForceMode2D::Force;
  Vec2 _forceJump{0, 1};
  Vec2 _forceJumpSpring{0, 0};
  ForceMode2D _forceModeJump = ForceMode2D::Impulse;
  float _forceTorque = 1;
  ForceMode2D _forceModeTorque = ForceMode2D::Impulse;
  bool _onGround = false;
  float _maxSpeedX = 5;
  // Carried, not applied: the vertical speed is not capped.
  float _maxSpeedY = 5;
  Ref<Collider2D> _magnet;
  Handle<AnimBallPlayer> _animBall;
  Ref<GameObject> _effRevive;
  Ref<GameObject> _effChangeSkin;
  bool _hasMaxJump = false;
  Subscription _spriteImmortal;
  Subscription _countImmortal;
  Subscription _magnetObserver;
  Subscription _waterTimer;
  // Game-clock time the jump delay ends; jumping waits it out.
  double _delayDue = 0;
  bool _delaySet = false;
  bool JumpDelayed() const;
  Handle<CanvasController> _canvasController;
  float _maxAngular = 150;
  bool _immortal = false;
  // Fixed-step clock when the last life was lost: hits queued in that same step came
  // from where the ball died, not from the checkpoint it now stands at.
  double _lifeLostAt = -1;
  bool _shownAfterLifeLost = false;  // the ball was in play once that loss settled
  // Layers the ground rays hit: all but the ball's own layer 8.
  int _layerMask = ~(1 << 8);
  std::shared_ptr<std::map<int, int>> _keyBox = std::make_shared<std::map<int, int>>();
  std::map<int, int>::node_type _spareKey;  // a used key's node, for the next one
  bool _idleAnim = false;
  bool _stopControl = false;
  bool _isWater = false;
  // The water's blow came while the ball was protected: it lands when protection ends.
  bool _waterPending = false;
  bool _hasKeyWinPoint = false;
  float _gravityScale = 1;
  bool _blinkRed = false;
  TweenHandle _winMove;
};

}  // namespace rb
