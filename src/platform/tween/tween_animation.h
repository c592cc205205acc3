#pragma once

#include <string>
#include <string_view>

#include "core/color.h"
#include "core/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"
#include "platform/tween/tween_handle.h"

namespace rb {

enum class TweenAnimationType { Move, LocalMove, Rotate, LocalRotate, Scale, Fade, Color, PunchPosition, PunchScale,
                                ShakePosition };
RB_ENUM_NAMES(TweenAnimationType, {{TweenAnimationType::Move, "Move"},
                                   {TweenAnimationType::LocalMove, "LocalMove"},
                                   {TweenAnimationType::Rotate, "Rotate"},
                                   {TweenAnimationType::LocalRotate, "LocalRotate"},
                                   {TweenAnimationType::Scale, "Scale"},
                                   {TweenAnimationType::Fade, "Fade"},
                                   {TweenAnimationType::Color, "Color"},
                                   {TweenAnimationType::PunchPosition, "PunchPosition"},
                                   {TweenAnimationType::PunchScale, "PunchScale"},
                                   {TweenAnimationType::ShakePosition, "ShakePosition"}});

// A tween authored on an object. `_endValue` is the end position, scale or punch and
// shake amount (Rotate uses its z, in degrees); Fade goes to `_endAlpha`, Color to
// `_endColor` on the object's IColorTarget. The tween is made at Start (playing when
// `_autoPlay`, else paused) or by the first Do... call, stays after completing so it
// can be restarted, and dies with the component.
class TweenAnimation : public Component {
 public:
  static void Describe(TypeBuilder<TweenAnimation>& t);

  // From the start values again, delay included.
  void DoRestart();
  void DoPlay();
  void DoPause();
  // Back to the start values, paused.
  void DoRewind();
  void DoKill();
  // What a fresh copy of this component does at Start, on this one: its tween starts
  // over from the object's current state (paused unless `_autoPlay`). For an object
  // that is reused instead of built again.
  void Replay();
  bool IsPlaying() const { return _tween.IsPlaying(); }
  bool IsComplete() const { return _tween.IsComplete(); }
  const std::string& id() const { return _id; }
  TweenHandle tween() const { return _tween; }

  // On every animation of the object and its active children whose id matches (an
  // empty id matches all); each returns how many it reached.
  static int RestartById(GameObject& root, std::string_view id);
  static int PlayById(GameObject& root, std::string_view id);
  static int PauseById(GameObject& root, std::string_view id);
  static int RewindById(GameObject& root, std::string_view id);
  static int KillById(GameObject& root, std::string_view id);

  // An idle look changes only the picture.
  bool OnlyDrawn() const override { return true; }

  TweenAnimationType _type = TweenAnimationType::Move;
  Vec3 _endValue;
  Color _endColor = Color::White();
  float _endAlpha = 0;
  float _duration = 1;  // seconds
  float _delay = 0;     // seconds
  Ease _ease = Ease::OutQuad;
  int _loops = 1;       // -1 endless
  LoopType _loopType = LoopType::Restart;
  bool _autoPlay = true;
  bool _isRelative = false;
  bool _ignoreTimeScale = false;  // runs on the real clock (menus while the game is paused)
  int _vibrato = 10;
  float _elasticity = 1;
  float _randomness = 90;
  std::string _id;

 protected:
  void Start() override;

 private:
  // Makes the tween when there is none alive; false when it cannot (no colour target).
  bool EnsureTween();
  // True when everything on `root` and below only draws, and something does: an endless
  // animation there need only be up to date when the picture is drawn.
  static bool OnlyDrawnBelow(const GameObject& root);
  template <typename F>
  static int ForEach(GameObject& root, std::string_view id, F f);

  TweenHandle _tween;
};

}  // namespace rb
