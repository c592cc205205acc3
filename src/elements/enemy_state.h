#pragma once

#include "platform/scene/field_traits.h"

namespace rb {

class Enemy;

// The enemy's behaviours. The numbers are stored in level templates.
enum class EnemyState { MoveFree = 0, OnlyIdle = 1, Idle = 2, MoveRage = 3, Death = 4, DropWater = 5 };
RB_ENUM_NAMES(EnemyState, {{EnemyState::MoveFree, "MoveFree"},
                           {EnemyState::OnlyIdle, "OnlyIdle"},
                           {EnemyState::Idle, "Idle"},
                           {EnemyState::MoveRage, "MoveRage"},
                           {EnemyState::Death, "Death"},
                           {EnemyState::DropWater, "DropWater"}});

// One behaviour of an enemy: entered, updated each frame while current, left.
class IEnemyState {
 public:
  explicit IEnemyState(Enemy& enemy) : _enemy(enemy) {}
  virtual ~IEnemyState() = default;
  virtual EnemyState State() const = 0;
  virtual void Start() {}
  virtual void Update() {}
  virtual void End() {}

 protected:
  Enemy& _enemy;
};

// Rolls in the enemy's current direction.
class EnemyMoveFree : public IEnemyState {
 public:
  using IEnemyState::IEnemyState;
  EnemyState State() const override { return EnemyState::MoveFree; }
  void Update() override;
};

// Rolls, turning back at the ends of the enemy's patrol range.
class EnemyMoveRange : public IEnemyState {
 public:
  using IEnemyState::IEnemyState;
  EnemyState State() const override { return EnemyState::MoveRage; }
  void Update() override;
};

// At rest: no torque, physics and contacts still apply.
class EnemyOnlyIdle : public IEnemyState {
 public:
  using IEnemyState::IEnemyState;
  EnemyState State() const override { return EnemyState::OnlyIdle; }
};

class EnemyIdle : public IEnemyState {
 public:
  using IEnemyState::IEnemyState;
  EnemyState State() const override { return EnemyState::Idle; }
};

// Final: the kill sound, then the enemy explodes and pays its coins.
class EnemyDeath : public IEnemyState {
 public:
  using IEnemyState::IEnemyState;
  EnemyState State() const override { return EnemyState::Death; }
  void Start() override;
};

// Sunk in deep water: no torque.
class EnemyDropWater : public IEnemyState {
 public:
  using IEnemyState::IEnemyState;
  EnemyState State() const override { return EnemyState::DropWater; }
};

}  // namespace rb
