/*
 * Holds the process-wide store and resources bindings as raw pointers in function-local statics,
 * each built on first use, so no other static's initialization order matters.
 */
#include "progress/game_storage.h"

#include "platform/store/memory_store.h"

namespace rb {

namespace {

MemoryStore& FallbackStore() {
  static MemoryStore store;
  return store;
}

IKeyValueStore*& BoundStore() {
  static IKeyValueStore* store = nullptr;
  return store;
}

Resources*& BoundResources() {
  static Resources* resources = nullptr;
  return resources;
}

}  // namespace

void GameStorage::BindStore(IKeyValueStore* store) { BoundStore() = store; }

// The binding is looked up on each call, so a reference kept from before BindStore still names the
// earlier store.
IKeyValueStore& GameStorage::Store() {
  IKeyValueStore* store = BoundStore();
  return store ? *store : FallbackStore();
}

void GameStorage::BindResources(Resources* resources) { BoundResources() = resources; }

Resources* GameStorage::Assets() { return BoundResources(); }

void GameStorage::ResetForTests() {
  BoundStore() = nullptr;
  BoundResources() = nullptr;
  FallbackStore().DeleteAll();
}

}  // namespace rb
