/*
 * Keeps a count per key id in a map and sends that map out after each add, check or reset. One
 * detached map node is held in reserve, so a new key can enter the map without an allocation.
 */
#include "ball/player.h"

#include "core/message_broker.h"

// The keys the ball carries, published to the key holder on every change.

namespace rb {

void Player::PrepareKeys() {
  if (_spareKey) return;
  std::map<int, int> scratch;
  _spareKey = scratch.extract(scratch.emplace(0, 0).first);
}

void Player::AddKey(int keyId) {
  if (auto it = _keyBox->find(keyId); it != _keyBox->end()) {
    ++it->second;
  } else if (_spareKey) {
    _spareKey.key() = keyId;
    _spareKey.mapped() = 1;
    _keyBox->insert(std::move(_spareKey));
  } else {
    _keyBox->emplace(keyId, 1);
  }
  PublishKeys();
}

void Player::CheckKey(int keyId, bool& hasKey) {
  auto it = _keyBox->find(keyId);
  hasKey = it != _keyBox->end() && it->second > 0;
  // A successful check also spends a key: a count of 2 becomes 1, and at 0 the entry leaves the
  // box.
  if (hasKey && --it->second <= 0) {
    auto node = _keyBox->extract(it);
    if (!_spareKey) _spareKey = std::move(node);
  }
  PublishKeys();
}

void Player::ResetKey() {
  _keyBox->clear();
  PublishKeys();
}

void Player::PublishKeys() { MessageBroker::Default().Publish(MessageKey(_keyBox)); }

}  // namespace rb
