#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/color.h"
#include "core/signal.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/skeleton_pose.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Plays a skeleton (`_skeleton`, "Skeletons/ball_face") on its object and draws its
// parts' shapes in the object's local units, tinted by `_color`. Starts `_animation`
// (looping when `_loop`) under `_skin` once awake; advances with game time scaled by
// `_timeScale` in Update. Only track 0 exists. Unknown names are logged and ignored:
// what plays keeps playing. Events and completions fire from Update (see
// AnimationState for the order).
class SkeletonAnimation : public Renderer {
 public:
  static void Describe(TypeBuilder<SkeletonAnimation>& t);

  // Uses already loaded data instead of `_skeleton` (tools, tests); `label` names it in errors.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::string label);
  const SkeletonData* data();

  // Plays `name` from its start, dropping the queue. False (logged) when unknown.
  bool SetAnimation(int track, const std::string& name, bool loop);
  // Queues `name` after what plays: delay > 0 is seconds after the previous one
  // starts, delay <= 0 after it plays through once, plus delay.
  bool AddAnimation(int track, const std::string& name, bool loop, float delay);
  // Empty when nothing plays.
  std::string CurrentAnimationName() const;
  // Seconds into the current animation (wrapped when looping).
  float AnimationTime() const { return _state.ClipTime(); }

  // False (logged, the current skin kept) when the skeleton has no such skin;
  // "default" (or "") is the parts' own look.
  bool SetSkin(const std::string& name);
  const std::string& skin() const { return _skin; }
  // Puts every part in its setup pose now; the animation applies again on the next Update.
  void SetToSetupPose();

  Color color() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float timeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }

  Signal<const AnimationEvent&>& onEvent() { return _state.onEvent; }
  Signal<const std::string&>& onComplete() { return _state.onComplete; }

  // Posed when read (drawn or asked for), not on every step of the clock.
  const SkeletonPose& pose() const;
  // Steps the animation by dt seconds of game time (Update does this each frame).
  void Advance(double dt);

  void Draw(RenderContext& ctx) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool EnsureLoaded();
  // Loaded, or logs that it cannot `verb` "name" (the message is built only then: playing
  // is on the frame path).
  bool HasData(const char* verb, const std::string& name);
  // The pose follows the state and skin again when next read.
  void Repose() { _poseStale = true; }
  std::string Where() const;

  ResourcePath _skeleton;
  std::string _skin;
  std::string _animation;
  bool _loop = true;
  float _timeScale = 1;
  Color _color = Color::White();

  std::shared_ptr<const SkeletonData> _data;
  std::string _label;
  bool _loadTried = false;
  bool _started = false;
  const Skin* _skinData = nullptr;
  AnimationState _state;
  mutable SkeletonPose _pose;
  mutable bool _poseStale = false;
  std::unordered_map<const std::vector<Shape>*, Mesh> _meshes;
};

}  // namespace rb
