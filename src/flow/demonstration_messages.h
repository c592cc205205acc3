#pragma once

#include <string>

namespace rb {

// Messages of "Show me", a level's shipped solution played in the level for the
// player to watch, on MessageBroker::Default().

// The pause screen asks to watch the running level's solution.
struct ShowSolutionMessage {};

// The player leaves the demonstration (pause while watching).
struct StopDemonstrationMessage {};

// A demonstration took the controls (true) or gave them back (false).
struct DemonstrationMessage {
  explicit DemonstrationMessage(bool playing) : Playing(playing) {}
  const bool Playing;
};

// The demonstrated ball reached the goal: no win screen, nothing paid.
struct DemonstrationGoalMessage {};

// The resource path of a map's shipped solution: "MyMaps/map_3" -> "Solutions/map_3".
std::string SolutionResourcePath(const std::string& mapPath);

}  // namespace rb
