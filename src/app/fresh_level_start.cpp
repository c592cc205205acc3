#include "app/fresh_level_start.h"

#include "core/message_broker.h"
#include "core/random.h"
#include "flow/level_messages.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tween_engine.h"

namespace rb {

Subscription MakeLevelStartsFresh(Engine& engine, std::uint32_t seed) {
  return MessageBroker::Default().Receive<LevelBuildingMessage>([&engine, seed](const LevelBuildingMessage&) {
    // A level started at launch has one 1/60 s frame waiting for its first fixed step.
    engine.SetFixedStepBacklog(kLevelStartBacklog);
    Random::Shared().Seed(seed);
    engine.tweens().Reseed(seed);
    // The level's own bodies are the only ones; any left over means this start cannot repeat.
    if (!engine.physics().Renew())
      Log::Warning("level start: " + std::to_string(engine.physics().bodyCount()) +
                   " physics bodies outlived the last level, so this run may not repeat when started directly");
  });
}

}  // namespace rb
