#include "ball/player.h"

#include "core/message_broker.h"

// The keys the ball carries, published to the key holder on every change.

namespace rb {

void Player::AddKey(int keyId) {
  ++(*_keyBox)[keyId];
  PublishKeys();
}

void Player::CheckKey(int keyId, bool& hasKey) {
  auto it = _keyBox->find(keyId);
  hasKey = it != _keyBox->end() && it->second > 0;
  if (hasKey && --it->second <= 0) _keyBox->erase(it);
  PublishKeys();
}

void Player::ResetKey() {
  _keyBox->clear();
  PublishKeys();
}

void Player::PublishKeys() { MessageBroker::Default().Publish(MessageKey(_keyBox)); }

}  // namespace rb
