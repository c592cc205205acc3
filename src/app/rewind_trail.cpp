/*
 * Keeps a sliding window of frame samples and a list of clock changes. Samples leave from the
 * front by age, or from the back when play resumes at an earlier frame, and _kept follows each of
 * these moves. Both lists must be filled in rising frame order, since cutting and lookup rely on
 * it.
 */
#include "app/rewind_trail.h"

#include <algorithm>

namespace rb {

void RewindTrail::Clear() {
  _samples.clear();
  _clock.clear();
  _kept = 0;
}

void RewindTrail::RecordClock(long frame, double timeScale, double speed) {
  if (!_clock.empty() && _clock.back().timeScale == timeScale && _clock.back().speed == speed) return;
  _clock.push_back({frame, timeScale, speed});
}

void RewindTrail::Add(const RewindSample& sample) {
  _samples.push_back(sample);
  _kept += sample.seconds;
  // The oldest frame goes once the rest still reach back the whole budget.
  while (_samples.size() > 1 && _kept - _samples.front().seconds >= _seconds - 1e-9) {
    _kept -= _samples.front().seconds;
    _samples.pop_front();
  }
}

void RewindTrail::TruncateAfter(long frame) {
  while (!_samples.empty() && _samples.back().frame > frame) {
    _kept -= _samples.back().seconds;
    _samples.pop_back();
  }
  while (!_clock.empty() && _clock.back().frame > frame) _clock.pop_back();
}

void RewindTrail::ClockAt(long frame, double& timeScale, double& speed) const {
  timeScale = 1;
  speed = 1;
  // Finds the first change after the frame; the one before it holds. With changes at 0 and 120,
  // frame 119 gets the first and 120 the second.
  auto after = std::upper_bound(_clock.begin(), _clock.end(), frame,
                                [](long f, const ClockChange& c) { return f < c.frame; });
  if (after == _clock.begin()) return;
  timeScale = std::prev(after)->timeScale;
  speed = std::prev(after)->speed;
}

std::size_t RewindTrail::MemoryBytes() const {
  return _samples.size() * sizeof(RewindSample) + _clock.capacity() * sizeof(ClockChange);
}

}  // namespace rb
