#pragma once

#include <cstdint>
#include <vector>

namespace rb::synth {

// Every clip is mono at this rate; samples are floats in -1..1 until written.
constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw };

// Attack, decay and release in seconds; sustain is a level 0..1. The level
// starts and ends at zero, so notes never click.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.05;
};

// Level of an envelope `t` seconds into a note held for `hold` seconds.
double EnvelopeAt(const Envelope& env, double t, double hold);

struct Voice {
  Wave wave = Wave::Sine;
  double hz = 440;
  double hzEnd = 0;        // glide target (exponential); 0 keeps the pitch
  double glide = 0;        // seconds to reach hzEnd; 0 means over the hold
  double vibratoHz = 0;
  double vibratoDepth = 0; // semitones
  double lowpassHz = 0;    // one-pole filter on the note; 0 leaves it open
  double gain = 1;
  Envelope env;
};

// Mixes one note starting `start` seconds in and held `hold` seconds. With wrap,
// a tail past the end continues at the start (for loops).
void AddNote(Samples& out, double start, double hold, const Voice& voice, bool wrap = false);

struct NoiseBurst {
  double lowpassHz = 8000;
  double lowpassEndHz = 0;  // swept over the hold; 0 keeps it
  double highpassHz = 0;
  double gain = 1;
  Envelope env;
};
void AddNoise(Samples& out, double start, double hold, const NoiseBurst& noise, std::uint32_t seed,
              bool wrap = false);

double MidiToHz(double note);
Samples Silence(double seconds);
double Seconds(const Samples& s);

// Scales so the loudest sample reaches `peak`.
void Normalize(Samples& s, float peak);
// Short fades at both ends, a guard against clicks from rounding.
void FadeEdges(Samples& s, double inSeconds, double outSeconds);

}  // namespace rb::synth
