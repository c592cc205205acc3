#include "ball/player.h"

#include "core/message_broker.h"
#include "flow/game_data.h"
#include "flow/level_messages.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/scene.h"
#include "progress/item.h"

// The ball's own magnet reach: an item from the stock switches it on for a while.

namespace rb {

namespace {
constexpr double kMagnetTime = 300;  // seconds of game time
}  // namespace

void Player::ActiveMagnet() {
  auto item = GameData::Instance().Magnet();
  if (!item || item->Amount().Value() <= 0) return;
  if (Collider2D* magnet = _magnet.Get()) magnet->gameObject().SetActive(true);
  _magnetObserver.Dispose();
  _magnetObserver = scene().gameTimers().After(kMagnetTime, [this] {
    if (Collider2D* magnet = _magnet.Get()) magnet->gameObject().SetActive(false);
  });
  item->Amount().SetValue(item->Amount().Value() - 1);
  MessageBroker::Default().Publish(MagnetGameplayUIMessage(true));
}

void Player::ResetMagnet() {
  if (Collider2D* magnet = _magnet.Get()) magnet->gameObject().SetActive(false);
  _magnetObserver.Dispose();
  MessageBroker::Default().Publish(MagnetGameplayUIMessage(false));
}

}  // namespace rb
