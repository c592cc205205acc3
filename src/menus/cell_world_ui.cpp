/*
 * Draws one world's cell and keeps its lock overlay current. Set binds the World, fills the cell
 * and observes UnlockTime, whose changes go to ApplyLock. Start subscribes to a broker message
 * that replaces the ball picture, whichever world is bound.
 */
#include "menus/cell_world_ui.h"

#include <string>

#include "core/message_broker.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/ball_data.h"
#include "progress/ball_data_manager.h"
#include "progress/world.h"

namespace rb {

void CellWorldUi::Describe(TypeBuilder<CellWorldUi>& t) {
  t.Field("_ball", &CellWorldUi::_ball)
      .Field("_lock", &CellWorldUi::_lock)
      .Field("_unlock", &CellWorldUi::_unlock)
      .Field("_name", &CellWorldUi::_name)
      .Field("_anim", &CellWorldUi::_anim)
      .Field("_totalStar", &CellWorldUi::_totalStar);
}

void CellWorldUi::Start() {
  bag() += MessageBroker::Default().Receive<Message>([this](const Message& m) { ShowBall(m.ball); });
}

void CellWorldUi::OnDisable() { _observe.Dispose(); }

void CellWorldUi::ShowBall(const std::shared_ptr<BallData>& ball) {
  if (ball && _ball) _ball->SetSprite(ball->icon);
}

void CellWorldUi::Set(std::shared_ptr<World> world) {
  auto& balls = BallDataManager::Instance();
  // A trial ball takes precedence over the current one; with neither, the picture stays as it was.
  ShowBall(balls.CurrentBallTrial() ? balls.CurrentBallTrial() : balls.CurrentBall());
  _world = std::move(world);
  if (!_world) return;
  if (_name) _name->SetName(_world->name);
  ApplyLock();
  if (_unlock) _unlock->SetSprite(_world->sprite);
  if (_lock) _lock->SetSprite(_world->sprite);
  _observe = _world->UnlockTime().Subscribe([this](const bool&) { ApplyLock(); });
  if (_totalStar) _totalStar->SetText(std::to_string(_world->StarTotal()) + "/" + std::to_string(_world->StarMax()));
}

void CellWorldUi::ApplyLock() {
  if (!_world || !_lock) return;
  // Both must be true: an unlocked world whose UnlockTime is still false keeps its overlay.
  bool playable = _world->unlock().Value() && _world->UnlockTime().Value();
  _lock->gameObject().SetActive(!playable);
}

}  // namespace rb
