/*
 * Turns voice and noise descriptions into samples. AddNote and AddNoise work one sample at a time:
 * make a raw value, filter it, multiply by the envelope and gain, and let Mix add it to the
 * buffer. Sums are not limited on the way, so callers create a buffer with Silence, add their
 * layers, and call Normalize once at the end.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace rb::synth {

namespace {

constexpr double kTau = 6.283185307179586;

// Smooths the step of square and saw waves so high notes do not alias.
double PolyBlep(double phase, double step) {
  // step is the phase advance per sample. The correction is -1 right after the wrap and nears +1
  // right before it, so a square passes through 0 there instead of jumping. step must not exceed
  // 0.5, or the two ranges overlap.
  if (phase < step) {
    double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Oscillator(Wave wave, double phase, double step) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTau * phase);
    case Wave::Triangle:
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Square: {
      double v = phase < 0.5 ? 1.0 : -1.0;
      v += PolyBlep(phase, step);
      // Shifting by half a cycle moves the falling edge at 0.5 to the wrap point, where the same
      // correction applies with opposite sign.
      v -= PolyBlep(std::fmod(phase + 0.5, 1.0), step);
      return v * 0.6;
    }
    case Wave::Saw:
      return (2.0 * phase - 1.0 - PolyBlep(phase, step)) * 0.6;
  }
  return 0.0;
}

// Share of the gap to the input closed per sample: 1200 Hz gives about 0.29.
double OnePoleCoefficient(double hz) { return 1.0 - std::exp(-kTau * hz / kSampleRate); }

void Mix(Samples& out, long index, double value, bool wrap) {
  long n = static_cast<long>(out.size());
  if (n == 0) return;
  // The second modulo handles negative positions: -1 in a buffer of 10 becomes 9.
  if (wrap) index = ((index % n) + n) % n;
  if (index >= 0 && index < n) out[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

}  // namespace

double EnvelopeAt(const Envelope& env, double t, double hold) {
  auto held = [&](double x) {
    if (x < 0) return 0.0;
    if (x < env.attack) return x / env.attack;
    x -= env.attack;
    // Quadratic fall: rings like a struck string rather than a ramp.
    if (x < env.decay) {
      double k = 1.0 - x / env.decay;
      return env.sustain + (1.0 - env.sustain) * k * k;
    }
    return env.sustain;
  };
  if (t < 0) return 0.0;
  if (t < hold) return held(t);
  double r = t - hold;
  if (r >= env.release) return 0.0;
  // Release starts from the level reached, not from sustain, so a note let go early does not jump.
  // With the default envelope, a 0.055 s hold reaches 0.775 and falls from there.
  return held(hold) * (1.0 - r / env.release);
}

void AddNote(Samples& out, double start, double hold, const Voice& v, bool wrap) {
  long first = std::lround(start * kSampleRate);
  long count = static_cast<long>(std::ceil((hold + v.env.release) * kSampleRate));
  double glide = v.glide > 0 ? v.glide : std::max(hold, 1e-6);
  double phase = 0, filtered = 0;
  double lp = v.lowpassHz > 0 ? OnePoleCoefficient(v.lowpassHz) : 1.0;
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double hz = v.hz;
    if (v.hzEnd > 0) hz = v.hz * std::pow(v.hzEnd / v.hz, std::min(t / glide, 1.0));
    if (v.vibratoDepth > 0) hz *= std::pow(2.0, v.vibratoDepth * std::sin(kTau * v.vibratoHz * t) / 12.0);
    double step = std::min(hz / kSampleRate, 0.5);
    double raw = Oscillator(v.wave, phase, step);
    filtered += lp * (raw - filtered);
    Mix(out, first + i, filtered * EnvelopeAt(v.env, t, hold) * v.gain, wrap);
    // Phase is accumulated, not computed from t * hz, so glides and vibrato bend the wave without
    // a jump.
    phase += step;
    phase -= std::floor(phase);
  }
}

void AddNoise(Samples& out, double start, double hold, const NoiseBurst& n, std::uint32_t seed, bool wrap) {
  long first = std::lround(start * kSampleRate);
  long count = static_cast<long>(std::ceil((hold + n.env.release) * kSampleRate));
  std::uint32_t state = seed * 2654435761u + 12345u;
  double low = 0, high = 0;
  double hp = n.highpassHz > 0 ? OnePoleCoefficient(n.highpassHz) : 0.0;
  for (long i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    state = state * 1664525u + 1013904223u;  // fixed LCG: the same seed gives the same clip
    // Uses the upper 24 bits, since the low bits of such a generator repeat quickly; the result
    // lies in -1 up to just below 1.
    double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    double cutoff = n.lowpassHz;
    if (n.lowpassEndHz > 0) cutoff += (n.lowpassEndHz - n.lowpassHz) * std::min(t / std::max(hold, 1e-6), 1.0);
    low += OnePoleCoefficient(cutoff) * (white - low);
    // high tracks the slow part of the signal, and subtracting it leaves the high-pass result.
    high += hp * (low - high);
    double value = n.highpassHz > 0 ? low - high : low;
    Mix(out, first + i, value * EnvelopeAt(n.env, t, hold) * n.gain, wrap);
  }
}

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f); }

double Seconds(const Samples& s) { return static_cast<double>(s.size()) / kSampleRate; }

void Normalize(Samples& s, float peak) {
  float loudest = 0;
  for (float x : s) loudest = std::max(loudest, std::abs(x));
  // Silence has no peak to scale and would divide by zero.
  if (loudest <= 0) return;
  float scale = peak / loudest;
  for (float& x : s) x *= scale;
}

void FadeEdges(Samples& s, double inSeconds, double outSeconds) {
  auto n = s.size();
  auto in = std::min<std::size_t>(n, static_cast<std::size_t>(inSeconds * kSampleRate));
  auto out = std::min<std::size_t>(n, static_cast<std::size_t>(outSeconds * kSampleRate));
  // Starts at exactly 0. A 0.002 s fade covers 44 samples; a zero-length fade skips the loop and
  // its division.
  for (std::size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

}  // namespace rb::synth
