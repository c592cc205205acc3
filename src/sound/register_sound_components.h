#pragma once

namespace rb {

// Registers the sound components (SoundManager, SoundBtn) for templates.
void RegisterSoundComponents();

}  // namespace rb
