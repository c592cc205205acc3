#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/vec.h"

namespace rb {

// What a rewind keeps of one level frame besides its inputs: where the ball and the camera
// were (what the player sees stepping back), the run's seconds counter, and the state hash
// the frame ended with, which the replayed frame must meet.
struct RewindSample {
  long frame = 0;          // level frame, from the level's start (frame 0)
  double seconds = 0;      // the frame's time step, real seconds
  bool hasBall = false;
  Vec3 ballPosition;       // world units
  Vec3 ballRotation;       // degrees
  bool hasCamera = false;
  Vec3 cameraPosition;     // world units
  int duration = 0;        // GameData::Duration after the frame
  // Kept only while the rewind assist is on: it costs a walk over every body each frame.
  bool hasStateHash = false;
  std::uint32_t stateHash = 0;
};

// The rewind's memory of the running level: the samples of the last `seconds` of frames, and
// the game clock's time scale and speed as every frame since the level's start began (pauses
// and slow motion), kept as changes.
class RewindTrail {
 public:
  explicit RewindTrail(double seconds) : _seconds(seconds) {}

  // Forgets everything: a level started.
  void Clear();
  // The clock as level frame `frame` began.
  void RecordClock(long frame, double timeScale, double speed);
  // The frame's sample, after it ran; older samples fall out once they are more than the
  // trail's seconds back.
  void Add(const RewindSample& sample);
  // Keeps frames up to `frame` and drops the later ones: play goes on from there.
  void TruncateAfter(long frame);

  const std::deque<RewindSample>& samples() const { return _samples; }
  // Time scale and speed as level frame `frame` began (1 and 1 before any record).
  void ClockAt(long frame, double& timeScale, double& speed) const;
  // Bytes this trail holds (its samples and clock changes).
  std::size_t MemoryBytes() const;

 private:
  struct ClockChange {
    long frame;
    double timeScale;
    double speed;
  };
  double _seconds;
  double _kept = 0;  // seconds of the samples held
  std::deque<RewindSample> _samples;
  std::vector<ClockChange> _clock;
};

}  // namespace rb
