#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;
class Image;
class Text;
class VideoFootagePlayer;

// The full-screen stand-in for a rewarded video: a countdown in real time (the
// game clock stands still behind it), a skip button until the end and a close
// button after it. The footage (when the overlay has a player) comes from the
// scene's IVideoFootageSource, or the player's own fallback.
class RewardedVideoOverlay : public Component {
 public:
  struct Listener {
    std::function<void()> ended;   // the video ran to its end: the reward is earned
    std::function<void()> closed;  // the player closed or skipped it; the overlay is gone after it
  };

  static void Describe(TypeBuilder<RewardedVideoOverlay>& t);

  // Starts the countdown from _duration seconds of real time.
  void Play(Listener listener);
  // Seconds of real time left before the reward.
  double remaining() const { return _remaining; }
  bool finished() const { return _finished; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Finish();
  void Close(bool destroy);
  void Refresh();

  Ref<Canvas> _canvas;
  Ref<Text> _countdown;
  Ref<Image> _progress;
  Ref<Button> _skipBtn;
  Ref<Button> _closeBtn;
  Ref<VideoFootagePlayer> _footage;
  float _duration = 5;

  Listener _listener;
  double _remaining = 0;
  bool _playing = false;
  bool _finished = false;
  bool _closed = false;
};

}  // namespace rb
