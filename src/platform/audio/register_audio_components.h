#pragma once

namespace rb {

// Makes the audio components nameable in templates ("AudioSource"). Call once at start-up.
void RegisterAudioComponents();

}  // namespace rb
