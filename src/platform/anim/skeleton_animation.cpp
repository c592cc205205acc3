/*
 * Joins skeleton data, an AnimationState and a SkeletonPose into a component that plays and draws.
 * Data comes from a file through EnsureLoaded or straight from code, and both ways end in
 * SetSkeletonData. Calls that change the state or the skin only mark the pose stale, and pose()
 * works it out at the next read, so several changes between two draws cost one pose. The state,
 * _skinData and the mesh cache hold pointers into _data, so they are reset whenever it is
 * replaced.
 */
#include "platform/anim/skeleton_animation.h"

#include "platform/anim/skeleton_json.h"
#include "platform/base/log.h"
#include "platform/render/render_context.h"
#include "platform/render/shape_tessellator.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace rb {

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& t) {
  t.Field("_skeleton", &SkeletonAnimation::_skeleton)
      .Field("_skin", &SkeletonAnimation::_skin)
      .Field("_animation", &SkeletonAnimation::_animation)
      .Field("_loop", &SkeletonAnimation::_loop)
      .Field("_timeScale", &SkeletonAnimation::_timeScale)
      .Field("_color", &SkeletonAnimation::_color)
      .Field("_sortingOrder", &SkeletonAnimation::_sortingOrder);
}

std::string SkeletonAnimation::Where() const {
  return "SkeletonAnimation on \"" + gameObject().name + "\" (" + (_label.empty() ? "no skeleton" : _label) + ")";
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::string label) {
  _data = std::move(data);
  _label = std::move(label);
  // Set even when the data is null, so the file in _skeleton is not tried after code has taken
  // over.
  _loadTried = true;
  // The keys are addresses inside the old data; once that is freed, new shapes could land on the
  // same address and be drawn with an old mesh.
  _meshes.clear();
  _state.Clear();
  _skinData = nullptr;
  // A skin name set before the data came is looked up now; an unknown one is emptied so that
  // skin() agrees with what is drawn.
  if (_data && !_skin.empty() && _skin != "default") {
    _skinData = _data->FindSkin(_skin);
    if (!_skinData) {
      Log::Error(Where() + ": no skin \"" + _skin + "\"; drawing the default look");
      _skin.clear();
    }
  }
  Repose();
}

bool SkeletonAnimation::EnsureLoaded() {
  if (_data) return true;
  // Code may hand the data over later (SetSkeletonData), so no file is not yet an error.
  if (_loadTried || _skeleton.empty()) return false;
  // Set before the attempt, so a failed load is not repeated on each later call.
  _loadTried = true;
  // Lets Where() name the file even if loading fails.
  _label = _skeleton.path;
  Resources* resources = scene().Service<Resources>();
  if (!resources) {
    Log::Error(Where() + ": no resources to load the skeleton from");
    return false;
  }
  std::vector<JsonError> errors;
  auto data = resources->Record<SkeletonData>(_skeleton.path, &errors);
  // Read errors are reported by Resources; a missing file is reported here.
  if (!data && !resources->Exists(_skeleton.path)) Resources::ReportErrors(errors);
  if (!data) return false;
  SetSkeletonData(std::move(data), _skeleton.path);
  return true;
}

bool SkeletonAnimation::HasData(const char* verb, const std::string& name) {
  if (EnsureLoaded()) return true;
  Log::Error(Where() + ": no skeleton loaded, cannot " + verb + " \"" + name + "\"");
  return false;
}

const SkeletonData* SkeletonAnimation::data() {
  EnsureLoaded();
  return _data.get();
}

void SkeletonAnimation::Awake() {
  if (!EnsureLoaded()) return;
  // An animation that code started before Awake wins over _animation.
  if (!_animation.empty() && !_state.current()) SetAnimation(0, _animation, _loop);
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  if (track != 0) {
    Log::Warning(Where() + ": only track 0 plays; \"" + name + "\" on track " + std::to_string(track) + " ignored");
    return false;
  }
  if (!HasData("play", name)) return false;
  const SkeletonAnimationClip* clip = _data->FindAnimation(name);
  if (!clip) {
    Log::Error(Where() + ": no animation \"" + name + "\"");
    return false;
  }
  _state.SetAnimation(*clip, loop);
  // No signal fires here: events at time 0 wait for the next step forward, and only the pose is
  // renewed.
  Repose();
  return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (track != 0) {
    Log::Warning(Where() + ": only track 0 plays; \"" + name + "\" on track " + std::to_string(track) + " ignored");
    return false;
  }
  if (!HasData("play", name)) return false;
  const SkeletonAnimationClip* clip = _data->FindAnimation(name);
  if (!clip) {
    Log::Error(Where() + ": no animation \"" + name + "\"");
    return false;
  }
  // No Repose, since a queued clip changes nothing visible until Advance reaches it.
  _state.AddAnimation(*clip, loop, delay);
  return true;
}

std::string SkeletonAnimation::CurrentAnimationName() const {
  return _state.current() ? _state.current()->name : std::string();
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
  if (!HasData("use skin", name)) return false;
  if (name.empty() || name == "default") {
    _skin = name;
    // A null _skinData means the parts' own look.
    _skinData = nullptr;
  } else {
    const Skin* skin = _data->FindSkin(name);
    if (!skin) {
      Log::Error(Where() + ": no skin \"" + name + "\"; keeping \"" + (_skin.empty() ? "default" : _skin) + "\"");
      return false;
    }
    // Name and pointer change together, and only once the skin is found, so a failed call leaves
    // both as they were.
    _skin = name;
    _skinData = skin;
  }
  Repose();
  return true;
}

void SkeletonAnimation::SetToSetupPose() {
  if (!_data) return;
  _pose.SetToSetupPose(*_data, _skinData);
  // Keeps pose() from applying the clip over the setup pose; the next Advance marks it stale
  // again.
  _poseStale = false;
}

const SkeletonPose& SkeletonAnimation::pose() const {
  if (_poseStale && _data) {
    if (const SkeletonAnimationClip* clip = _state.current()) _pose.Apply(*_data, _skinData, *clip, _state.ClipTime());
    else _pose.SetToSetupPose(*_data, _skinData);
  }
  // Cleared without data too, because SetSkeletonData marks the pose stale when data arrives.
  _poseStale = false;
  return _pose;
}

void SkeletonAnimation::Advance(double dt) {
  if (!_data) return;
  // At a _timeScale of 0.5, a 0.2 s step plays 0.1 s. A scale of zero or less gives a step the
  // state ignores, so the animation stands still and never runs backwards.
  _state.Update(dt * _timeScale);
  Repose();
}

void SkeletonAnimation::Update() { Advance(time().deltaTime); }

void SkeletonAnimation::Draw(RenderContext& ctx) {
  if (!_data) return;
  Affine2 toWorld = Affine2::Of(transform());
  // pose() has to come before _pose.world() is read below, as it brings a stale pose up to date.
  const auto& parts = pose().parts();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::vector<Shape>* shapes =
        SkeletonPose::ShapesOf(*_data, _skinData, static_cast<int>(i), parts[i].attachment);
    if (!shapes) continue;
    // Each shape list is tessellated once, when first drawn, and found again by its address; this
    // relies on the data not changing after loading.
    auto it = _meshes.find(shapes);
    if (it == _meshes.end()) it = _meshes.emplace(shapes, ShapeTessellator::Tessellate(*shapes)).first;
    ctx.DrawMesh(it->second, toWorld * _pose.world()[i], parts[i].color * _color);
  }
}

}  // namespace rb
