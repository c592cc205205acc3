/*
 * Builds each short effect the same way: allocate a silent buffer of fixed length, mix tones and
 * noise bursts into it at set times, and pass it through Finish. Nothing wraps here, so whatever
 * runs past the buffer is dropped, and a longer ring or a later start may need a longer Silence.
 * Gains only balance the layers within a clip, because Finish rescales the sum to a common peak.
 * Noise seeds are fixed numbers, which keeps every clip repeatable.
 */
#include "sound_effects.h"

#include <initializer_list>

namespace rb::synth {

namespace {

constexpr float kEffectPeak = 0.8f;

// A struck tone with a few harmonics that rings out: chimes, bells, pickups.
void Chime(Samples& out, double start, double midi, double ring, double gain, double brightness = 0.35) {
  // Three sines share one envelope whose decay equals the ring, but the upper two are released at
  // 0.6 and 0.3 of it, so the sound grows duller as it fades. With gain 0.6 and brightness 0.35
  // their gains are 0.6, 0.21 and 0.084. The factor 3.01 sets the top partial slightly off the
  // exact third harmonic.
  double hz = MidiToHz(midi);
  Envelope env{0.003, ring, 0.0, 0.05};
  AddNote(out, start, ring, Voice{.wave = Wave::Sine, .hz = hz, .gain = gain, .env = env});
  AddNote(out, start, ring * 0.6, Voice{.wave = Wave::Sine, .hz = hz * 2, .gain = gain * brightness, .env = env});
  AddNote(out, start, ring * 0.3,
          Voice{.wave = Wave::Sine, .hz = hz * 3.01, .gain = gain * brightness * 0.4, .env = env});
}

// A short held note of a chosen wave.
void Blip(Samples& out, double start, double hold, double midi, Wave wave, double gain, double release = 0.04) {
  // The envelope settles at 0.7 about 0.055 s in; a shorter hold is released while still decaying.
  AddNote(out, start, hold,
          Voice{.wave = wave, .hz = MidiToHz(midi), .gain = gain, .env = {0.005, 0.05, 0.7, release}});
}

// Fading comes first so that a peak lying inside a fade cannot leave the clip quieter than
// kEffectPeak. Scaling afterwards keeps the zeroed end samples at zero.
Samples Finish(Samples s) {
  FadeEdges(s, 0.002, 0.01);
  Normalize(s, kEffectPeak);
  return s;
}

}  // namespace

Samples Lever() {
  // A wooden knock as the handle swings, then the metal catch snapping in.
  Samples s = Silence(0.25);
  // The knock is over by 0.08 s, just before the catch at 0.09 s, so the two are heard as separate
  // events.
  AddNote(s, 0, 0.06, Voice{.wave = Wave::Sine, .hz = 320, .hzEnd = 180, .gain = 0.6, .env = {0.002, 0.05, 0.0, 0.02}});
  AddNoise(s, 0, 0.04, NoiseBurst{.lowpassHz = 2500, .highpassHz = 300, .gain = 0.35, .env = {0.001, 0.04, 0.0, 0.02}}, 5);
  AddNote(s, 0.09, 0.03, Voice{.wave = Wave::Square, .hz = 2200, .hzEnd = 1500, .lowpassHz = 5000, .gain = 0.3, .env = {0.001, 0.02, 0.0, 0.02}});
  AddNoise(s, 0.09, 0.02, NoiseBurst{.lowpassHz = 8000, .highpassHz = 3000, .gain = 0.3, .env = {0.001, 0.015, 0.0, 0.01}}, 6);
  return Finish(s);
}

Samples ClickButton() {
  Samples s = Silence(0.08);
  // The falling sine carries the click; the noise beside it lasts only 0.02 s and sharpens the
  // onset.
  AddNote(s, 0, 0.03, Voice{.wave = Wave::Sine, .hz = 1400, .hzEnd = 900, .gain = 0.8, .env = {0.001, 0.03, 0.0, 0.02}});
  AddNoise(s, 0, 0.01, NoiseBurst{.lowpassHz = 6000, .highpassHz = 2000, .gain = 0.3, .env = {0.001, 0.01, 0.0, 0.01}}, 1);
  return Finish(s);
}

Samples StartButton() {
  Samples s = Silence(0.55);
  Chime(s, 0.00, 76, 0.25, 0.6);  // E5
  // A fifth above the first chime. It ends at 0.09 + 0.40 + 0.05 = 0.54 s, which nearly fills the
  // buffer.
  Chime(s, 0.09, 83, 0.40, 0.7);  // B5
  return Finish(s);
}

Samples Win() {
  // A short brass-like fanfare: a rising arpeggio landing on a held major chord.
  Samples s = Silence(1.9);
  double t = 0;
  // Each step doubles a square with a triangle an octave higher. Notes last 0.17 s with their
  // release but start 0.14 s apart, so they join up.
  for (int note : {60, 64, 67}) {
    Blip(s, t, 0.12, note, Wave::Square, 0.35, 0.05);
    Blip(s, t, 0.12, note + 12, Wave::Triangle, 0.25, 0.05);
    t += 0.14;
  }
  Blip(s, t, 0.14, 72, Wave::Square, 0.35, 0.05);
  // The longer gap sets the chord at 0.62 s; with its 0.8 s hold and 0.4 s release it ends at 1.82
  // s, inside the 1.9 s buffer.
  t += 0.2;
  for (int note : {72, 76, 79}) {
    AddNote(s, t, 0.8,
            Voice{.wave = Wave::Square, .hz = MidiToHz(note), .vibratoHz = 5.5, .vibratoDepth = 0.08,
                  .lowpassHz = 3000, .gain = 0.22, .env = {0.02, 0.2, 0.7, 0.4}});
    AddNote(s, t, 0.8, Voice{.wave = Wave::Triangle, .hz = MidiToHz(note - 12), .gain = 0.2, .env = {0.02, 0.2, 0.7, 0.4}});
  }
  Chime(s, t, 96, 0.6, 0.15);
  return Finish(s);
}

Samples Lose() {
  // A slow sliding descent, a little wobbly: the sad trombone of a lost level.
  Samples s = Silence(1.7);
  double t = 0;
  // Three falling semitones at 0, 0.3 and 0.6 s; t is then 0.9 s for the final slide.
  for (int note : {67, 66, 65}) {
    AddNote(s, t, 0.24,
            Voice{.wave = Wave::Saw, .hz = MidiToHz(note), .lowpassHz = 1400, .gain = 0.5, .env = {0.02, 0.1, 0.8, 0.08}});
    t += 0.3;
  }
  // Slides two semitones down over the hold. The release would reach 1.8 s, so the buffer cuts it
  // at 1.7 s and the fade in Finish brings that edge to zero.
  AddNote(s, t, 0.6,
          Voice{.wave = Wave::Saw, .hz = MidiToHz(64), .hzEnd = MidiToHz(62), .vibratoHz = 6, .vibratoDepth = 0.3,
                .lowpassHz = 1200, .gain = 0.5, .env = {0.02, 0.2, 0.7, 0.3}});
  return Finish(s);
}

Samples Revive() {
  // A rising shimmer then a bright major arpeggio: back in the game.
  Samples s = Silence(1.3);
  // Two octaves over the hold, gliding by ratio, so the pitch passes 600 Hz halfway, before
  // vibrato.
  AddNote(s, 0, 0.45,
          Voice{.wave = Wave::Sine, .hz = 300, .hzEnd = 1200, .vibratoHz = 14, .vibratoDepth = 0.4, .gain = 0.4,
                .env = {0.05, 0.2, 0.6, 0.1}});
  // The arpeggio enters 0.1 s before the sweep's hold ends, so one flows into the other.
  double t = 0.35;
  for (int note : {72, 76, 79, 84}) {
    Chime(s, t, note, 0.5, 0.45);
    t += 0.08;
  }
  return Finish(s);
}

Samples Coin() {
  Samples s = Silence(0.5);
  Chime(s, 0.00, 83, 0.08, 0.6, 0.5);  // B5, cut short
  // Starts as the first chime's 0.08 s ring runs out, and its own tail ends exactly at the 0.5 s
  // buffer length.
  Chime(s, 0.07, 88, 0.38, 0.7, 0.5);  // E6
  return Finish(s);
}

// Same timing and gains as Coin, but the leap is seven semitones instead of five.
Samples CoinAlternate() {
  Samples s = Silence(0.5);
  Chime(s, 0.00, 84, 0.08, 0.6, 0.5);  // C6
  Chime(s, 0.07, 91, 0.38, 0.7, 0.5);  // G6
  return Finish(s);
}

Samples GetStar() {
  Samples s = Silence(0.9);
  double t = 0;
  // Strikes are 0.06 s apart and ring for 0.45 s, so the four notes pile up into a chord under the
  // faint hiss.
  for (int note : {84, 88, 91, 96}) {
    Chime(s, t, note, 0.45, 0.5, 0.5);
    t += 0.06;
  }
  AddNoise(s, 0.1, 0.3, NoiseBurst{.lowpassHz = 10000, .highpassHz = 6000, .gain = 0.08, .env = {0.05, 0.2, 0.3, 0.2}}, 2);
  return Finish(s);
}

Samples GetKey() {
  // Metallic jingle: inharmonic partials on two quick strikes.
  Samples s = Silence(0.7);
  for (double start : {0.0, 0.11}) {
    double hz = start == 0 ? 1568 : 2093;
    // The ratios are not whole numbers, so the partials do not blend into a single musical tone.
    // Dividing the gain by the ratio weakens the higher ones: 2.76 gets about 0.127.
    for (double ratio : {1.0, 2.76, 5.4}) {
      AddNote(s, start, 0.35,
              Voice{.wave = Wave::Sine, .hz = hz * ratio, .gain = 0.35 / ratio, .env = {0.002, 0.35, 0.0, 0.05}});
    }
  }
  return Finish(s);
}

Samples OpenDoor() {
  // A latch clunk and a heavy slide.
  Samples s = Silence(0.9);
  AddNote(s, 0, 0.08, Voice{.wave = Wave::Sine, .hz = 160, .hzEnd = 70, .gain = 0.7, .env = {0.002, 0.08, 0.0, 0.04}});
  AddNoise(s, 0, 0.03, NoiseBurst{.lowpassHz = 3000, .gain = 0.4, .env = {0.001, 0.03, 0.0, 0.02}}, 3);
  // The slide begins when the clunk's hold ends. Its low-pass opens from 500 to 1500 Hz, so the
  // scrape brightens as the door moves.
  AddNoise(s, 0.08, 0.55,
           NoiseBurst{.lowpassHz = 500, .lowpassEndHz = 1500, .highpassHz = 120, .gain = 0.9, .env = {0.08, 0.2, 0.7, 0.2}},
           4);
  AddNote(s, 0.08, 0.55, Voice{.wave = Wave::Saw, .hz = 55, .hzEnd = 70, .lowpassHz = 300, .gain = 0.25, .env = {0.08, 0.2, 0.6, 0.2}});
  return Finish(s);
}

Samples Destination() {
  Samples s = Silence(1.5);
  double t = 0;
  // Each chime rings for 0.9 s while the next comes 0.09 s later, so the whole arpeggio is still
  // sounding when the last note arrives.
  for (int note : {67, 72, 76, 79, 84}) {
    Chime(s, t, note, 0.9, 0.4, 0.4);
    t += 0.09;
  }
  return Finish(s);
}

Samples CheckPoint() {
  Samples s = Silence(0.75);
  Chime(s, 0.0, 79, 0.3, 0.55);   // G5
  Chime(s, 0.12, 86, 0.5, 0.6);   // D6
  return Finish(s);
}

Samples Hurt() {
  // A low buzz that sags in pitch.
  Samples s = Silence(0.4);
  // The vibrato is fast enough, at 30 Hz, to be heard as roughness instead of as a wobble.
  AddNote(s, 0, 0.25,
          Voice{.wave = Wave::Square, .hz = 130, .hzEnd = 80, .vibratoHz = 30, .vibratoDepth = 0.6, .lowpassHz = 1800,
                .gain = 0.7, .env = {0.005, 0.1, 0.6, 0.1}});
  AddNoise(s, 0, 0.08, NoiseBurst{.lowpassHz = 2000, .gain = 0.3, .env = {0.002, 0.08, 0.0, 0.03}}, 5);
  return Finish(s);
}

Samples DropWater() {
  // A bloop with a splash of filtered noise.
  Samples s = Silence(0.7);
  AddNote(s, 0, 0.12, Voice{.wave = Wave::Sine, .hz = 250, .hzEnd = 900, .gain = 0.7, .env = {0.004, 0.12, 0.0, 0.05}});
  AddNoise(s, 0.03, 0.35,
           NoiseBurst{.lowpassHz = 5000, .lowpassEndHz = 1200, .highpassHz = 400, .gain = 0.6, .env = {0.01, 0.15, 0.4, 0.2}},
           6);
  // A smaller second drop, one octave up in 0.06 s, placed inside the splash.
  AddNote(s, 0.18, 0.06, Voice{.wave = Wave::Sine, .hz = 700, .hzEnd = 1400, .gain = 0.3, .env = {0.004, 0.06, 0.0, 0.03}});
  return Finish(s);
}

Samples KillEnemy() {
  // A squashing pop: a fast falling sweep with a puff.
  Samples s = Silence(0.45);
  AddNote(s, 0, 0.22,
          Voice{.wave = Wave::Square, .hz = 900, .hzEnd = 110, .lowpassHz = 2500, .gain = 0.6, .env = {0.003, 0.15, 0.4, 0.08}});
  AddNoise(s, 0, 0.1, NoiseBurst{.lowpassHz = 3500, .lowpassEndHz = 800, .gain = 0.5, .env = {0.002, 0.1, 0.0, 0.05}}, 7);
  return Finish(s);
}

Samples Teleport() {
  // A warbling rise with a glassy tail.
  Samples s = Silence(0.95);
  // The second voice runs an octave above this one, 560 to 3200 against 280 to 1600 Hz. It starts
  // 0.05 s later with a hold 0.05 s shorter, so both release together at 0.6 s.
  AddNote(s, 0, 0.6,
          Voice{.wave = Wave::Triangle, .hz = 280, .hzEnd = 1600, .vibratoHz = 18, .vibratoDepth = 1.2, .gain = 0.5,
                .env = {0.03, 0.2, 0.7, 0.2}});
  AddNote(s, 0.05, 0.55,
          Voice{.wave = Wave::Sine, .hz = 560, .hzEnd = 3200, .vibratoHz = 11, .vibratoDepth = 0.8, .gain = 0.25,
                .env = {0.05, 0.2, 0.6, 0.2}});
  return Finish(s);
}

Samples PickPlayer() {
  Samples s = Silence(0.35);
  Blip(s, 0.0, 0.06, 76, Wave::Triangle, 0.6);   // E5
  Blip(s, 0.08, 0.12, 81, Wave::Triangle, 0.7);  // A5
  return Finish(s);
}

Samples UnlockNewPlayer() {
  Samples s = Silence(1.4);
  double t = 0;
  for (int note : {72, 76, 79, 84, 88}) {
    Blip(s, t, 0.07, note, Wave::Square, 0.25, 0.06);
    Chime(s, t, note, 0.3, 0.3);
    t += 0.08;
  }
  // t is now 0.4 s, so the closing chord follows the run at the same spacing.
  for (int note : {84, 88, 91}) Chime(s, t, note, 0.8, 0.35, 0.45);
  AddNoise(s, t, 0.4, NoiseBurst{.lowpassHz = 11000, .highpassHz = 7000, .gain = 0.06, .env = {0.05, 0.2, 0.4, 0.3}}, 8);
  return Finish(s);
}

Samples UnlockFail() {
  // Two dull descending bonks.
  Samples s = Silence(0.5);
  AddNote(s, 0, 0.12, Voice{.wave = Wave::Square, .hz = MidiToHz(52), .lowpassHz = 900, .gain = 0.6, .env = {0.005, 0.05, 0.7, 0.05}});
  // Four semitones lower, held longer and filtered darker than the first.
  AddNote(s, 0.17, 0.2, Voice{.wave = Wave::Square, .hz = MidiToHz(48), .lowpassHz = 800, .gain = 0.6, .env = {0.005, 0.05, 0.7, 0.08}});
  return Finish(s);
}

Samples StoneRoll() {
  // Low rumble with a slow wobble of the roll.
  Samples s = Silence(1.3);
  AddNoise(s, 0, 1.0, NoiseBurst{.lowpassHz = 180, .lowpassEndHz = 260, .gain = 1.0, .env = {0.15, 0.3, 0.8, 0.25}}, 9);
  // Six bumps from 0.05 to 0.95 s over the steady rumble. Each has its own seed, so they differ in
  // texture.
  for (int i = 0; i < 6; ++i) {
    AddNoise(s, 0.05 + i * 0.18, 0.05,
             NoiseBurst{.lowpassHz = 600, .highpassHz = 80, .gain = 0.35, .env = {0.01, 0.05, 0.0, 0.04}},
             static_cast<std::uint32_t>(20 + i));
  }
  AddNote(s, 0, 1.0, Voice{.wave = Wave::Sine, .hz = 45, .vibratoHz = 3, .vibratoDepth = 1, .gain = 0.25, .env = {0.15, 0.3, 0.8, 0.25}});
  return Finish(s);
}

Samples RopeSnap() {
  // A dry crack and the slack rope's short falling twang.
  Samples s = Silence(0.4);
  AddNoise(s, 0, 0.02, NoiseBurst{.lowpassHz = 9000, .highpassHz = 1800, .gain = 0.9, .env = {0.001, 0.02, 0.0, 0.02}}, 10);
  // Delayed by 5 ms so the crack is heard first.
  AddNote(s, 0.005, 0.12,
          Voice{.wave = Wave::Triangle, .hz = 520, .hzEnd = 180, .lowpassHz = 2400, .gain = 0.45, .env = {0.002, 0.08, 0.3, 0.12}});
  return Finish(s);
}

}  // namespace rb::synth
