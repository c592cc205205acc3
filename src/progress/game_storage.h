#pragma once

namespace rb {

class IKeyValueStore;
class Resources;

// Where the game's persisted values and records come from. The app binds the
// engine's store and resources at start-up; unbound, a process-wide in-memory store
// serves and there are no resources. Main thread only.
class GameStorage {
 public:
  static void BindStore(IKeyValueStore* store);
  static IKeyValueStore& Store();
  static void BindResources(Resources* resources);
  // Null until the app binds it.
  static Resources* Assets();
  // Drops both bindings and empties the fallback store, as on a fresh install.
  static void ResetForTests();
};

}  // namespace rb
