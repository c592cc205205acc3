/*
 * Runs one rewarded video on screen: a countdown with a progress image, then a close button. Play
 * stores the listener and sets the time, Update counts it down, and Finish swaps the skip button
 * for the close button and reports ended. Both buttons lead to Close, which reports closed;
 * skipping leaves out ended.
 */
#include "services/rewarded_video_overlay.h"

#include <cmath>
#include <string>

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/i_video_footage_source.h"
#include "services/video_footage_player.h"

namespace rb {

void RewardedVideoOverlay::Describe(TypeBuilder<RewardedVideoOverlay>& t) {
  t.Field("_canvas", &RewardedVideoOverlay::_canvas)
      .Field("_countdown", &RewardedVideoOverlay::_countdown)
      .Field("_progress", &RewardedVideoOverlay::_progress)
      .Field("_skipBtn", &RewardedVideoOverlay::_skipBtn)
      .Field("_closeBtn", &RewardedVideoOverlay::_closeBtn)
      .Field("_footage", &RewardedVideoOverlay::_footage)
      .Field("_duration", &RewardedVideoOverlay::_duration);
}

void RewardedVideoOverlay::Awake() {
  if (Button* skip = _skipBtn.Get()) bag() += skip->onClick().Connect([this] { Close(true); });
  if (Button* close = _closeBtn.Get()) {
    bag() += close->onClick().Connect([this] { Close(true); });
    close->gameObject().SetActive(false);
  }
}

void RewardedVideoOverlay::Play(Listener listener) {
  _listener = std::move(listener);
  _remaining = std::max(0.0f, _duration);
  _playing = true;
  _finished = false;
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  if (Button* skip = _skipBtn.Get()) skip->gameObject().SetActive(true);
  if (Button* close = _closeBtn.Get()) close->gameObject().SetActive(false);
  if (VideoFootagePlayer* footage = _footage.Get()) {
    // Without a source, or when it picks nothing, an empty VideoFootage is passed and the player
    // falls back to its own.
    IVideoFootageSource* source = scene().Service<IVideoFootageSource>();
    footage->Play(source ? source->NextFootage().value_or(VideoFootage{}) : VideoFootage{});
  }
  Refresh();
}

void RewardedVideoOverlay::Update() {
  if (!_playing || _finished) return;
  // Real time: the video plays while the game clock is stopped.
  _remaining -= time().unscaledDeltaTime;
  // The small margin lets a rest left by rounding count as zero.
  if (_remaining <= 1e-9) Finish();
  Refresh();
}

void RewardedVideoOverlay::Finish() {
  _remaining = 0;
  _finished = true;
  if (Button* skip = _skipBtn.Get()) skip->gameObject().SetActive(false);
  if (Button* close = _closeBtn.Get()) close->gameObject().SetActive(true);
  if (_listener.ended) _listener.ended();
}

void RewardedVideoOverlay::Refresh() {
  if (Text* countdown = _countdown.Get()) {
    // Whole seconds, rounded up: 3.2 left shows 4. Taking off 1e-9 keeps a hair over 3 from
    // showing as 4.
    if (_finished) countdown->SetKeyed("video.rewardEarned");
    else countdown->SetKeyed("video.rewardIn", {std::to_string(static_cast<int>(std::ceil(_remaining - 1e-9)))});
  }
  // With a duration of 10 and 4 left the fill is 0.6; a zero duration shows it full.
  if (Image* progress = _progress.Get())
    progress->SetFillAmount(_duration > 0 ? static_cast<float>(1.0 - _remaining / _duration) : 1.0f);
}

void RewardedVideoOverlay::Close(bool destroy) {
  // Destroying the object below can lead to OnDestroy, and a second click may come too; the flag
  // keeps closed to one report.
  if (_closed) return;
  _closed = true;
  _playing = false;
  // False when OnDestroy calls, as the object is already being destroyed then.
  if (destroy) {
    if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
    scene().Destroy(gameObject());
  }
  auto closed = std::move(_listener.closed);
  _listener = {};
  if (closed) closed();
}

void RewardedVideoOverlay::OnDestroy() {
  // Torn down with the scene while playing: the video still reports its close.
  if (!_closed && _playing) Close(false);
}

}  // namespace rb
