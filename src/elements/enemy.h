#pragma once

#include <memory>

#include "ball/force_mode_field.h"
#include "core/vec.h"
#include "elements/direction.h"
#include "elements/enemy_state.h"
#include "flow/i_character.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A box-shaped creature that rolls itself along by torque. Something touching its
// upper half turns it away; the ball running into its side is hurt and pushed, the
// ball landing on it (0.2 or more above its centre), a wood box crashing onto it, a
// spike or a bullet kill it. A killed enemy explodes, switches off for good (it does
// not revive) and pays `_amountCoin` into GameData::CoinInMap with a "+amount" label.
class Enemy : public Component, public ICharacter {
 public:
  using State = EnemyState;
  static constexpr float kStompHeight = 0.2f;      // the ball's height above the centre that kills
  static constexpr float kCrushFallSpeed = -0.5f;  // a box must fall faster than this to crush
  static constexpr double kExplosionSeconds = 0.5;
  static constexpr double kLabelSeconds = 3.0;
  static constexpr int kLabelsAtMost = 8;  // amount labels readied at Start, for a level
  static constexpr float kLabelRise = 0.4f;

  static void Describe(TypeBuilder<Enemy>& t) {
    t.Field("_rb2d", &Enemy::_rb2d)
        .Field("_boxCol", &Enemy::_boxCol)
        .Field("_forceTorque", &Enemy::_forceTorque)
        .Field("_forceModeTorque", &Enemy::_forceModeTorque)
        .Field("_maxAngular", &Enemy::_maxAngular)
        .Field("_explorerTemplate", &Enemy::_explorerTemplate)
        .Field("_forceDied", &Enemy::_forceDied)
        .Field("_forceExplorer", &Enemy::_forceExplorer)
        .Field("_pos1RangeMove", &Enemy::_pos1RangeMove)
        .Field("_pos2RangeMove", &Enemy::_pos2RangeMove)
        .Field("_startState", &Enemy::_startState)
        .Field("_notifyAmountCoin", &Enemy::_notifyAmountCoin)
        .Field("_amountCoin", &Enemy::_amountCoin);
  }

  Enemy();
  ~Enemy() override;

  void TranstionTo(State state);
  IEnemyState* GetCurrentState(State state) const;
  State currentState() const { return _currentState ? _currentState->State() : _startState; }

  // Spikes and bullets kill it whatever the damage; deep water stops it.
  void SubtractHealth(int damage, std::function<void(int)> cbDied) override;
  void DropWater() override;

  void Death();
  void NotifyDied();
  // A patrol range of one unit either side of where the enemy stands (an editing aid).
  void SetMoveRange();

  // One frame of rolling in the current direction, within the angular speed limit.
  void Roll();

  Vec2 Pos1RangeMove() const { return _pos1RangeMove; }
  Vec2 Pos2RangeMove() const { return _pos2RangeMove; }
  float ForceTorque() const { return _forceTorque; }
  float MAXAngular() const { return _maxAngular; }
  ForceMode2D ForceModeTorque() const { return _forceModeTorque; }
  Rigidbody2D* Rb2() const { return _rb.Get(); }
  Direction CurDirection() const { return _curDirection; }
  void SetCurDirection(Direction dir) { _curDirection = dir; }
  int amountCoin() const { return _amountCoin; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnStay(const Collision2D& contact);
  bool IsCrush(const Collision2D& contact) const;
  void OnCrush(const Collision2D& contact);
  void OnBall(const Collision2D& contact);

  Ref<Rigidbody2D> _rb2d;  // the object's own when unset
  Ref<Collider2D> _boxCol;  // the object's own when unset
  float _forceTorque = 1;
  ForceMode2D _forceModeTorque = ForceMode2D::Impulse;
  float _maxAngular = 10;  // degrees per second
  Direction _curDirection = Direction::Left;
  ResourcePath _explorerTemplate;
  float _forceDied = 3;
  Vec2 _forceExplorer{0, 1};
  Vec2 _pos1RangeMove;
  Vec2 _pos2RangeMove;
  State _startState = State::MoveFree;
  ResourcePath _notifyAmountCoin;
  int _amountCoin = 5;

  Handle<Rigidbody2D> _rb;
  IEnemyState* _currentState = nullptr;
  std::unique_ptr<IEnemyState> _idleState, _moveFreeState, _moveRangeState, _onlyIdleState, _deathState,
      _dropWaterState;
};

}  // namespace rb
