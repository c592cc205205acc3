/*
 * Renders two looping tracks from note tables. Each track function lists chords and melody with
 * one entry per bar, sizes a Sequencer by the number of chords, then mixes the melody and a
 * bar-by-bar accompaniment into that one buffer. Positions stay in beats until the Sequencer
 * converts them to seconds for AddNote and AddNoise, which add to what is already there, so parts
 * may overlap freely. Finish has to come last, because it scales the sum and moves the buffer out.
 */
#include "music.h"

#include <array>
#include <cmath>
#include <vector>

namespace rb::synth {

namespace {

struct Chord {
  int root;  // MIDI note of the bass root
  bool minor;
};

struct Note {
  double beat;   // from the start of its bar
  double beats;  // held length
  int midi;
};
using Bar = std::vector<Note>;

// Semitones above the root: a third of 3 or 4, then a fifth of 7. {45, true} gives 45, 48, 52.
std::array<int, 3> Triad(Chord c) { return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7}; }

// Places notes on a beat grid into a looping buffer.
class Sequencer {
 public:
  Sequencer(double bpm, int bars, int beatsPerBar)
      : _beatSeconds(60.0 / bpm), _beatsPerBar(beatsPerBar), _out(Silence(bars * beatsPerBar * _beatSeconds)) {}

  double BarStart(int bar) const { return bar * _beatsPerBar; }

  // The voice is a copy with only its pitch replaced, so one Voice serves a whole part. At 120
  // beats per minute, beat 6 starts at 3 s.
  void Play(double beat, double beats, double midi, Voice v) {
    v.hz = MidiToHz(midi);
    AddNote(_out, beat * _beatSeconds, beats * _beatSeconds, v, true);
  }

  // Drum lengths are in seconds, so the tempo moves the hits without stretching them. The pitch
  // reaches 45 Hz after 0.08 s, before the 0.12 s hold ends.
  void Kick(double beat, double gain) {
    AddNote(_out, beat * _beatSeconds, 0.12,
            Voice{.wave = Wave::Sine, .hz = 150, .hzEnd = 45, .glide = 0.08, .gain = gain, .env = {0.002, 0.15, 0.0, 0.08}},
            true);
  }
  void Snare(double beat, double gain) {
    AddNoise(_out, beat * _beatSeconds, 0.12,
             NoiseBurst{.lowpassHz = 7000, .highpassHz = 1200, .gain = gain, .env = {0.001, 0.12, 0.0, 0.06}}, NextSeed(),
             true);
    AddNote(_out, beat * _beatSeconds, 0.06,
            Voice{.wave = Wave::Triangle, .hz = 190, .hzEnd = 150, .gain = gain * 0.6, .env = {0.001, 0.06, 0.0, 0.04}},
            true);
  }
  void Hat(double beat, double gain) {
    AddNoise(_out, beat * _beatSeconds, 0.03,
             NoiseBurst{.lowpassHz = 10000, .highpassHz = 7000, .gain = gain, .env = {0.001, 0.03, 0.0, 0.02}}, NextSeed(),
             true);
  }

  Samples Finish(float peak) {
    Normalize(_out, peak);
    return std::move(_out);
  }

 private:
  // A fresh seed per hit keeps repeated drums from being identical, and starting from the same
  // count in each Sequencer keeps renders repeatable.
  std::uint32_t NextSeed() { return ++_seed; }

  // Must stay declared before _out: members are initialised in declaration order, and the buffer
  // length is computed from this value.
  double _beatSeconds;
  int _beatsPerBar;
  Samples _out;
  std::uint32_t _seed = 100;
};

// A note's beat counts from its own bar: beat 1.5 of bars[2] plays at 2 * 4 + 1.5 = 9.5 in 4-beat
// bars.
void PlayMelody(Sequencer& seq, const std::vector<Bar>& bars, const Voice& voice) {
  for (std::size_t b = 0; b < bars.size(); ++b)
    for (const Note& n : bars[b]) seq.Play(seq.BarStart(static_cast<int>(b)) + n.beat, n.beats, n.midi, voice);
}

}  // namespace

Samples MenuMusic() {
  // Keep as many chords as melody bars. The chord count sets the buffer length, so extra melody
  // bars would wrap round and sound over the start.
  const std::vector<Chord> chords = {{48, false}, {45, true}, {41, false}, {43, false}, {48, false}, {40, true},
                                     {41, false}, {43, false}, {45, true},  {41, false}, {38, true}, {43, false}};
  const std::vector<Bar> melody = {
      {{0, 1.5, 76}, {1.5, 0.5, 74}, {2, 1, 72}, {3, 1, 79}},
      {{0, 2, 76}, {2, 1, 72}, {3, 1, 69}},
      {{0, 1.5, 77}, {1.5, 0.5, 76}, {2, 1, 74}, {3, 1, 72}},
      {{0, 3, 74}, {3, 1, 71}},
      {{0, 1, 72}, {1, 1, 76}, {2, 1, 79}, {3, 1, 84}},
      {{0, 2, 83}, {2, 1, 79}, {3, 1, 76}},
      {{0, 1.5, 81}, {1.5, 0.5, 79}, {2, 2, 77}},
      {{0, 1, 79}, {1, 1, 77}, {2, 2, 74}},
      {{0, 1.5, 76}, {1.5, 0.5, 77}, {2, 1, 76}, {3, 1, 72}},
      {{0, 2, 77}, {2, 1, 81}, {3, 1, 79}},
      {{0, 1.5, 77}, {1.5, 0.5, 76}, {2, 2, 74}},
      {{0, 2, 74}, {2, 2, 71}},
  };
  Sequencer seq(80, static_cast<int>(chords.size()), 4);

  const Voice lead{.wave = Wave::Triangle, .vibratoHz = 5, .vibratoDepth = 0.06, .lowpassHz = 2500, .gain = 0.32,
                   .env = {0.03, 0.3, 0.6, 0.25}};
  PlayMelody(seq, melody, lead);

  const Voice pad{.wave = Wave::Triangle, .lowpassHz = 1200, .gain = 0.09, .env = {0.5, 0.5, 0.8, 0.8}};
  const Voice bass{.wave = Wave::Triangle, .lowpassHz = 600, .gain = 0.35, .env = {0.02, 0.3, 0.7, 0.2}};
  const Voice musicBox{.wave = Wave::Sine, .gain = 0.08, .env = {0.003, 0.4, 0.0, 0.1}};
  // Indexes into the triad, not semitones: for root 48 the music box plays 84, 88, 91, 88 and so
  // on.
  const std::array<int, 8> arpeggio = {0, 1, 2, 1, 2, 0, 1, 2};
  for (std::size_t b = 0; b < chords.size(); ++b) {
    double bar = seq.BarStart(static_cast<int>(b));
    auto triad = Triad(chords[b]);
    // 3.8 beats hold for 2.85 s and the release adds 0.8 s, so each pad overlaps the next 3 s bar
    // by 0.65 s.
    for (int note : triad) seq.Play(bar, 3.8, note + 12, pad);
    seq.Play(bar, 1.8, triad[0], bass);
    // The fifth, dropped an octave, lies below the root: 43 after 48.
    seq.Play(bar + 2, 1.8, triad[2] - 12, bass);
    for (int i = 0; i < 8; ++i) seq.Play(bar + i * 0.5, 0.4, triad[arpeggio[i]] + 36, musicBox);
    seq.Kick(bar, 0.3);
    seq.Kick(bar + 2, 0.22);
    for (int i = 0; i < 4; ++i) seq.Hat(bar + i + 0.5, 0.05);
  }
  return seq.Finish(0.7f);
}

Samples GameplayMusic() {
  const std::vector<Chord> chords = {{45, true}, {41, false}, {48, false}, {43, false}, {45, true},  {41, false},
                                     {48, false}, {43, false}, {41, false}, {43, false}, {40, true}, {45, true},
                                     {41, false}, {43, false}, {45, true},  {40, false}};
  // These three bars open both of the first two four-bar phrases, over the same chords; only the
  // fourth bar differs.
  const Bar a0 = {{0, .5, 76}, {.5, .5, 74}, {1, .5, 72}, {1.5, .5, 74}, {2, 1, 76}, {3, .5, 76}, {3.5, .5, 79}};
  const Bar a1 = {{0, 1, 77}, {1, .5, 76}, {1.5, .5, 74}, {2, 1.5, 72}, {3.5, .5, 69}};
  const Bar a2 = {{0, .5, 72}, {.5, .5, 74}, {1, .5, 76}, {1.5, .5, 79}, {2, 1, 84}, {3, 1, 79}};
  const std::vector<Bar> melody = {
      a0, a1, a2,
      {{0, 1.5, 79}, {1.5, .5, 77}, {2, 1, 74}, {3, 1, 71}},
      a0, a1, a2,
      {{0, .5, 74}, {.5, .5, 76}, {1, .5, 77}, {1.5, .5, 79}, {2, 2, 83}},
      {{0, 1, 81}, {1, .5, 79}, {1.5, .5, 77}, {2, 1, 76}, {3, 1, 77}},
      {{0, 1, 79}, {1, .5, 77}, {1.5, .5, 76}, {2, 1, 74}, {3, 1, 71}},
      {{0, .5, 71}, {.5, .5, 74}, {1, .5, 76}, {1.5, .5, 79}, {2, 1.5, 83}, {3.5, .5, 79}},
      {{0, 2, 81}, {2, 1, 76}, {3, 1, 72}},
      {{0, .5, 77}, {.5, .5, 81}, {1, .5, 84}, {1.5, .5, 81}, {2, 1, 77}, {3, 1, 76}},
      {{0, .5, 79}, {.5, .5, 83}, {1, .5, 86}, {1.5, .5, 83}, {2, 1, 79}, {3, 1, 74}},
      {{0, 1.5, 76}, {1.5, .5, 72}, {2, 1, 69}, {3, 1, 72}},
      {{0, 1, 71}, {1, 1, 68}, {2, 1, 71}, {3, 1, 74}},
  };
  Sequencer seq(120, static_cast<int>(chords.size()), 4);

  const Voice lead{.wave = Wave::Square, .vibratoHz = 6, .vibratoDepth = 0.05, .lowpassHz = 3200, .gain = 0.2,
                   .env = {0.008, 0.12, 0.6, 0.08}};
  const Voice leadLow{.wave = Wave::Triangle, .gain = 0.14, .env = {0.008, 0.12, 0.6, 0.08}};
  PlayMelody(seq, melody, lead);
  std::vector<Bar> lower = melody;
  for (Bar& bar : lower)
    for (Note& n : bar) n.midi -= 12;
  PlayMelody(seq, lower, leadLow);

  const Voice bass{.wave = Wave::Square, .lowpassHz = 700, .gain = 0.32, .env = {0.005, 0.1, 0.6, 0.05}};
  const Voice stab{.wave = Wave::Triangle, .lowpassHz = 2500, .gain = 0.06, .env = {0.005, 0.1, 0.5, 0.06}};
  const std::array<int, 8> bassSteps = {0, 0, 12, 0, 7, 0, 12, 7};
  for (std::size_t b = 0; b < chords.size(); ++b) {
    double bar = seq.BarStart(static_cast<int>(b));
    auto triad = Triad(chords[b]);
    // Steps are semitones above the lowered root: root 45 gives 33, 33, 45, 33, 40. Hold and
    // release take 0.225 s of each 0.25 s step, so bass notes stay separate.
    for (int i = 0; i < 8; ++i) seq.Play(bar + i * 0.5, 0.35, triad[0] - 12 + bassSteps[i], bass);
    for (int i = 0; i < 4; ++i)
      for (int note : triad) seq.Play(bar + i + 0.5, 0.2, note + 12, stab);
    seq.Kick(bar, 0.55);
    seq.Kick(bar + 1.5, 0.4);
    seq.Kick(bar + 2, 0.55);
    seq.Snare(bar + 1, 0.35);
    seq.Snare(bar + 3, 0.35);
    for (int i = 0; i < 8; ++i) seq.Hat(bar + i * 0.5, i % 2 ? 0.1 : 0.16);
    // The gains climb from 0.15 to 0.3, the first hit doubling the snare on beat 3. The last
    // starts 0.125 s before the end, so its 0.18 s of noise spills into the loop's start.
    if (b + 1 == chords.size())  // a fill that leads back to the top of the loop
      for (int i = 0; i < 4; ++i) seq.Snare(bar + 3 + i * 0.25, 0.15 + 0.05 * i);
  }
  return seq.Finish(0.7f);
}

}  // namespace rb::synth
