#pragma once

#include <string>

namespace rb {

class RenderDevice;

// A short line at the bottom of the screen, over every screen, for a few seconds of real
// time: what the player just did outside the game's own screens (a bug report written).
class NoticeOverlay {
 public:
  static constexpr double kShowSeconds = 5;

  void Show(std::string text) {
    _text = std::move(text);
    _left = kShowSeconds;
  }
  // Real seconds since the last frame.
  void Tick(double realDt) {
    if (_left > 0) _left -= realDt;
  }
  bool shown() const { return _left > 0 && !_text.empty(); }
  const std::string& text() const { return _text; }
  void Draw(RenderDevice& device, const std::string& fontPath) const;

 private:
  std::string _text;
  double _left = 0;
};

}  // namespace rb
