#pragma once

#include <string>

namespace rb {

class RenderDevice;

// Drawn over the game while a rewind is held: a cold tint over the whole view, so the
// still game reads as the past, and `label` (how far back) at the top.
void DrawRewindOverlay(RenderDevice& device, const std::string& fontPath, const std::string& label);

}  // namespace rb
