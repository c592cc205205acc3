/*
 * Runs an enemy as a set of state objects, one of them current. Start builds them all and enters
 * the one chosen by _startState, Update forwards each frame to it, and TranstionTo swaps it.
 * Collisions act from outside the states: lasting contacts steer _curDirection, a crushing box or
 * a stomp leads to the death state, and a lower touch hurts the ball. Death shows the explosion,
 * switches the object off and pays the coins.
 */
#include "elements/enemy.h"

#include <algorithm>
#include <string>

#include "ball/player.h"
#include "core/saturating.h"
#include "elements/character_lookup.h"
#include "elements/impact_force.h"
#include "elements/temporary_object.h"
#include "flow/game_data.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace rb {

namespace {
constexpr float kRadiansPerDegree = 0.017453292f;
}  // namespace

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

void Enemy::Start() {
  PrepareTemporary(*this, _notifyAmountCoin, kLabelsAtMost);
  PrepareTemporary(*this, _explorerTemplate, kExplosionsReadied);
  _curDirection = Direction::Left;
  _rb = HandleTo(_rb2d ? _rb2d.Get() : GetComponent<Rigidbody2D>());
  Collider2D* col = _boxCol ? _boxCol.Get() : GetComponent<Collider2D>();
  if (col) {
    bag() += col->onCollisionStay().Connect([this](const Collision2D& c) { OnStay(c); });
    bag() += col->onCollisionEnter().Connect([this](const Collision2D& c) {
      if (!gameObject().activeInHierarchy() || !c.collider) return;
      if (IsCrush(c)) OnCrush(c);
      else if (HasTag(*c.collider, "Player")) OnBall(c);
    });
  } else {
    Log::Error("Enemy \"" + gameObject().name + "\" has no collider; nothing can touch it");
  }
  // The unique_ptrs own the states and _currentState merely points at one, so all are built before
  // the choice below.
  _idleState = std::make_unique<EnemyIdle>(*this);
  _moveFreeState = std::make_unique<EnemyMoveFree>(*this);
  _moveRangeState = std::make_unique<EnemyMoveRange>(*this);
  _onlyIdleState = std::make_unique<EnemyOnlyIdle>(*this);
  _deathState = std::make_unique<EnemyDeath>(*this);
  _dropWaterState = std::make_unique<EnemyDropWater>(*this);
  switch (_startState) {
    case State::MoveRage: _currentState = _moveRangeState.get(); break;
    case State::OnlyIdle: _currentState = _onlyIdleState.get(); break;
    // Any other configured value, Death and DropWater included, starts in MoveFree.
    default: _currentState = _moveFreeState.get(); break;
  }
  _currentState->Start();
}

void Enemy::Update() {
  if (!_rb.Get() || !_currentState) return;
  _currentState->Update();
}

IEnemyState* Enemy::GetCurrentState(State state) const {
  switch (state) {
    case State::MoveFree: return _moveFreeState.get();
    case State::OnlyIdle: return _onlyIdleState.get();
    case State::MoveRage: return _moveRangeState.get();
    case State::Death: return _deathState.get();
    case State::DropWater: return _dropWaterState.get();
    default: return _idleState.get();
  }
}

// Asking for the state already current does nothing, so a second deadly hit does not restart the
// death state. The old state's End runs first, and _currentState already points at the new state
// while its Start runs.
void Enemy::TranstionTo(State state) {
  // Before Start there is nothing to leave or enter.
  if (!_currentState || _currentState->State() == state) return;
  IEnemyState* next = GetCurrentState(state);
  _currentState->End();
  _currentState = next;
  _currentState->Start();
}

// The amount is ignored: any damage, even 0, leads to the death state.
void Enemy::SubtractHealth(int, std::function<void(int)>) { TranstionTo(State::Death); }
void Enemy::DropWater() { TranstionTo(State::DropWater); }

void Enemy::Roll() {
  Rigidbody2D* rb = _rb.Get();
  if (!rb) return;
  // Scaling by inertia makes small and large bodies spin up alike: 180 becomes about 3.14 times
  // the inertia.
  float torque = _forceTorque * kRadiansPerDegree * rb->inertia();
  // Positive torque turns counter-clockwise, which rolls the enemy left, hence the minus for
  // right.
  rb->AddTorque(_curDirection == Direction::Right ? -torque : torque, _forceModeTorque);
  // std::clamp needs its low bound not above the high one, so _maxAngular must not be negative.
  rb->SetAngularVelocity(std::clamp(rb->angularVelocity(), -_maxAngular, _maxAngular));
}

// A point above the centre (or on it) turns the enemy away from that side; the last such point decides.
void Enemy::OnStay(const Collision2D& contact) {
  Vec2 centre = transform().position().xy();
  for (const ContactPoint2D& p : contact.contacts) {
    Vec2 toCentre = centre - p.point;
    bool above = toCentre.SqrLength() < 1e-12f || toCentre.y < 0;
    // With the centre at (0, 0), a point at (-0.3, 0.4) is above and to the left, so the enemy
    // heads right.
    if (above) _curDirection = p.point.x < centre.x ? Direction::Right : Direction::Left;
  }
}

// The caller has already checked that contact.collider is not null. The first contact point must
// lie below the box's position, so a box touched from above does not count.
bool Enemy::IsCrush(const Collision2D& contact) const {
  if (!HasTag(*contact.collider, "WoodBox") || contact.contacts.empty()) return false;
  float boxY = contact.gameObject().transform().position().y;
  return contact.contacts.front().point.y < boxY && contact.relativeVelocity.y < kCrushFallSpeed &&
         Collision2DExtensions::GetImpactForce(contact, time().fixedDeltaTime) > _forceDied;
}

void Enemy::OnCrush(const Collision2D& contact) {
  if (Rigidbody2D* box = contact.rigidbody) {
    // Clearing the speed first gives the box the same hop however fast it fell.
    box->SetVelocity({0, 0});
    box->AddForce(_forceExplorer, ForceMode2D::Impulse);
  }
  TranstionTo(State::Death);
}

void Enemy::OnBall(const Collision2D& contact) {
  GameObject& ball = contact.gameObject();
  float d = ball.transform().position().y - transform().position().y;
  Rigidbody2D* body = contact.rigidbody;
  // The ball's position is less than kStompHeight above the enemy's: the ball is pushed off and
  // loses 1 health, and the enemy lives.
  if (d < kStompHeight) {
    if (body) body->AddForce(_forceExplorer, ForceMode2D::Impulse);
    if (ICharacter* character = CharacterOf(*contact.collider)) character->SubtractHealth(1, nullptr);
    return;
  }
  if (body) {
    body->SetVelocity({0, 0});
    body->AddForce(_forceExplorer, ForceMode2D::Impulse);
  }
  TranstionTo(State::Death);
  if (Player* player = ball.GetComponentInParent<Player>()) player->KillEnemy();
}

void Enemy::Death() {
  ShowTemporary(*this, _explorerTemplate, transform().position(), kExplosionSeconds);
  gameObject().SetActive(false);
  NotifyDied();
}

void Enemy::NotifyDied() {
  GameObject* label = ShowTemporary(*this, _notifyAmountCoin, transform().position() + Vec3{0, kLabelRise, 0},
                                    kLabelSeconds);
  // The coins are paid even when no label could be shown.
  auto& coins = GameData::Instance().CoinInMap();
  coins.SetValue(SaturatingAdd(coins.Value(), _amountCoin));
  if (label) SetFirstText(*label, "+" + std::to_string(_amountCoin));
}

void Enemy::SetMoveRange() {
  // The range spans one unit to each side of the present position: standing at x = 5 gives 4 to 6.
  Vec2 at = transform().position().xy();
  _pos1RangeMove = at + Vec2{-1, 0};
  _pos2RangeMove = at + Vec2{1, 0};
}

}  // namespace rb
