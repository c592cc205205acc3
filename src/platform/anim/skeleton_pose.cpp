/*
 * Computes where each part of a skeleton stands and what it shows. Apply first resets the pose
 * with SetToSetupPose and then samples the clip's channels over it, so nothing carries over from
 * an earlier pose. ComputeWorld must run after the local poses change. One part index links the
 * part list, the skin, the timelines and both result vectors.
 */
#include "platform/anim/skeleton_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace rb {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Lets Sample work on attachment names, which cannot be blended: the earlier key's name holds.
std::string Lerp(const std::string& a, const std::string&, float) { return a; }

// The channel's value at `time`: none (the setup pose) before its first key, the
// last key's value after its last.
template <typename T>
std::optional<T> Sample(const std::vector<Key<T>>& keys, float time) {
  if (keys.empty() || time < keys.front().time) return std::nullopt;
  // Returning here also guarantees that upper_bound finds a later key.
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
  const Key<T>& a = *(next - 1);
  const Key<T>& b = *next;
  if (a.stepped || b.time <= a.time) return a.value;
  // Keys of 2 at 1 s and 6 at 3 s, sampled at 1.5 s, give a fraction of 0.25 and the value 3.
  return Lerp(a.value, b.value, (time - a.time) / (b.time - a.time));
}

}  // namespace

Affine2 SkeletonPose::LocalTransform(const PartPose& pose) {
  float r = pose.rotation * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(r), sn = std::sin(r);
  return {pose.position, Vec2{cs, sn} * pose.scale.x, Vec2{-sn, cs} * pose.scale.y};
}

void SkeletonPose::SetToSetupPose(const SkeletonData& data, const Skin* skin) {
  _parts.resize(data.parts.size());
  for (std::size_t i = 0; i < data.parts.size(); ++i) {
    const SkeletonPart& part = data.parts[i];
    PartPose& p = _parts[i];
    p.position = part.position;
    p.rotation = part.rotation;
    p.scale = part.scale;
    p.color = part.color;
    p.attachment = part.attachment;
    if (!skin) continue;
    if (auto it = skin->parts.find(static_cast<int>(i)); it != skin->parts.end()) {
      // An attachment set to the empty name still replaces the part's own, which hides the part.
      if (it->second.color) p.color = *it->second.color;
      if (it->second.attachment) p.attachment = *it->second.attachment;
    }
  }
  ComputeWorld(data);
}

void SkeletonPose::Apply(const SkeletonData& data, const Skin* skin, const SkeletonAnimationClip& clip, float time) {
  SetToSetupPose(data, skin);
  for (const PartTimeline& tl : clip.timelines) {
    if (tl.part < 0 || tl.part >= static_cast<int>(_parts.size())) continue;
    const SkeletonPart& setup = data.parts[tl.part];
    PartPose& p = _parts[tl.part];
    // Position and rotation keys are offsets from the setup pose and scale keys are factors, while
    // colour and attachment replace what was there. Setup rotation 30 with a key of 15 gives 45;
    // setup scale 2 with a key of 1.5 gives 3.
    if (auto v = Sample(tl.x, time)) p.position.x = setup.position.x + *v;
    if (auto v = Sample(tl.y, time)) p.position.y = setup.position.y + *v;
    if (auto v = Sample(tl.rotation, time)) p.rotation = setup.rotation + *v;
    if (auto v = Sample(tl.scale, time)) p.scale = {setup.scale.x * v->x, setup.scale.y * v->y};
    if (auto v = Sample(tl.color, time)) p.color = *v;
    if (auto v = Sample(tl.attachment, time)) p.attachment = *v;
  }
  ComputeWorld(data);
}

// A skin's shapes win over the part's own of the same name. The pointer leads into `skin` or
// `data`, so it holds only while they live unchanged.
const std::vector<Shape>* SkeletonPose::ShapesOf(const SkeletonData& data, const Skin* skin, int part,
                                                 const std::string& attachment) {
  if (attachment.empty() || part < 0 || part >= static_cast<int>(data.parts.size())) return nullptr;
  if (skin) {
    if (auto it = skin->parts.find(part); it != skin->parts.end())
      if (auto a = it->second.attachments.find(attachment); a != it->second.attachments.end()) return &a->second;
  }
  const auto& own = data.parts[part].attachments;
  auto it = own.find(attachment);
  return it == own.end() ? nullptr : &it->second;
}

void SkeletonPose::ComputeWorld(const SkeletonData& data) {
  _world.resize(_parts.size());
  // Parents are listed first, so one pass sees every parent done.
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    Affine2 local = LocalTransform(_parts[i]);
    int parent = data.parts[i].parent;
    // A parent index that is not below i has no world transform yet, so the part is placed as a
    // root.
    _world[i] = parent >= 0 && parent < static_cast<int>(i) ? _world[parent] * local : local;
  }
}

}  // namespace rb
