#pragma once

#include <string>

namespace rb {

class RenderDevice;

// The frame rate over the last half second of real time, drawn in the top right
// corner on a dark plate so it reads over any background.
class FpsCounter {
 public:
  static constexpr double kWindowSeconds = 0.5;

  // Counts one frame that took realDt seconds.
  void Tick(double realDt);
  // Frames per second over the last full window; 0 before the first one ends.
  double rate() const { return _rate; }
  std::string Label() const;
  void Draw(RenderDevice& device, const std::string& fontPath) const;

 private:
  double _elapsed = 0;
  int _frames = 0;
  double _rate = 0;
};

}  // namespace rb
