#pragma once

#include <string>

namespace rb {

class Replay;
class Resources;

// A short hash of the map template's file, so a recording knows the level it was made on;
// empty when the file cannot be read.
std::string LevelContentHash(Resources& resources, const std::string& mapPath);

// Stamps a recording with the level it is made on.
void StampReplayLevel(Replay& replay, Resources& resources, const std::string& mapPath);

// False, with the reason in `error`, when a recording was made on another level or on
// another version of its map. A recording without a stamp fits any level.
bool ReplayFitsLevel(const Replay& replay, const std::string& label, Resources& resources, const std::string& mapPath,
                     std::string& error);

}  // namespace rb
