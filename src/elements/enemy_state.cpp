/*
 * Supplies the per-frame and entry work of the enemy's behaviours: the rolling ones leave movement
 * to Enemy::Roll and steer through its current direction, and death hands over to Enemy::Death.
 */
#include "elements/enemy_state.h"

#include "elements/enemy.h"
#include "sound/sound_manager.h"

namespace rb {

void EnemyMoveFree::Update() { _enemy.Roll(); }

// Only the x of the range ends counts.
void EnemyMoveRange::Update() {
  // The roll comes first, so a turn chosen below takes effect from the next frame's roll.
  _enemy.Roll();
  float x = _enemy.transform().position().x;
  if (x <= _enemy.Pos1RangeMove().x) _enemy.SetCurDirection(Direction::Right);
  if (x >= _enemy.Pos2RangeMove().x) _enemy.SetCurDirection(Direction::Left);
}

void EnemyDeath::Start() {
  if (auto* sound = SoundManager::Instance()) sound->KillEnemy();
  _enemy.Death();
}

}  // namespace rb
