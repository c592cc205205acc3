#pragma once

#include "synth.h"

namespace rb::synth {

// Looping tracks built from fixed note patterns: melody, bass, chords and drums.
// Tails that run past the end are mixed into the start, so the loop is seamless.
Samples MenuMusic();      // calm, 80 beats per minute, 36 s
Samples GameplayMusic();  // lively, 120 beats per minute, 32 s

}  // namespace rb::synth
