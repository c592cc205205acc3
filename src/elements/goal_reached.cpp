/*
 * Runs the shared goal sequence: the controls stop and the ball is told it has won within the same
 * call, while the sound and the closing message wait on a game timer.
 */
#include "elements/goal_reached.h"

#include "ball/player.h"
#include "core/message_broker.h"
#include "flow/demonstration_messages.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/scene/scene.h"
#include "flow/screen_messages.h"
#include "sound/sound_manager.h"

namespace rb {

void ReachGoal(Component& goal, const Collider2D& ball) {
  MessageBroker::Default().Publish(StopControlUiGameMessage(true));
  // The demonstration flag is read when the timer fires, not when the ball arrives, and one of the
  // two messages goes out.
  goal.bag() += goal.scene().gameTimers().After(kWinScreenDelay, [] {
    if (auto* s = SoundManager::Instance()) s->Destination();
    if (GameData::Instance().Demonstration) MessageBroker::Default().Publish(DemonstrationGoalMessage{});
    else MessageBroker::Default().Publish(PopupWinMessage{});
  });
  if (auto* player = ball.gameObject().GetComponentInParent<Player>()) player->Win(goal.transform().position());
}

}  // namespace rb
