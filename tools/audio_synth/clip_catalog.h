#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace rb::synth {

// One clip the game plays by name: the file is "Audios/<name>.ogg" (.wav in the browser build).
struct ClipRecipe {
  std::string name;
  Samples (*make)();
  bool music;  // loops; at least 30 s
};

const std::vector<ClipRecipe>& Clips();

}  // namespace rb::synth
