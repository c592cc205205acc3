#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/vec.h"
#include "platform/render/shape.h"

namespace rb {

// One part of a skeleton: a bone with a slot. Its setup pose is relative to its
// parent (world units, degrees); it draws the shapes of its current attachment
// tinted by its colour. Parts draw in list order, parents listed before children.
struct SkeletonPart {
  std::string name;
  int parent = -1;  // index into SkeletonData::parts
  Vec2 position;
  float rotation = 0;  // degrees, counter-clockwise
  Vec2 scale{1, 1};
  Color color = Color::White();
  std::string attachment;  // empty: draws nothing
  std::map<std::string, std::vector<Shape>> attachments;
};

// What a skin changes on one part; unset values keep the part's own.
struct SkinPart {
  std::optional<Color> color;
  std::optional<std::string> attachment;
  std::map<std::string, std::vector<Shape>> attachments;  // replace the part's of the same name
};

struct Skin {
  std::string name;
  std::map<int, SkinPart> parts;  // by part index
};

// A key of one channel; `stepped` holds the value until the next key instead of blending.
template <typename T>
struct Key {
  float time = 0;  // seconds from the start of the animation
  T value{};
  bool stepped = false;
};

// The keyed channels of one part in one animation. Position and rotation are
// offsets added to the setup pose, scale multiplies it; colour and attachment
// replace it. A channel holds the setup pose before its first key (and when unkeyed)
// and its last key's value after its last.
struct PartTimeline {
  int part = -1;
  std::vector<Key<float>> x, y, rotation;
  std::vector<Key<Vec2>> scale;
  std::vector<Key<Color>> color;
  std::vector<Key<std::string>> attachment;  // "" hides the part
};

// A named moment of an animation, handed to onEvent listeners with its values.
struct AnimationEvent {
  float time = 0;  // seconds from the start of the animation
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

struct SkeletonAnimationClip {
  std::string name;
  float duration = 0;  // seconds; the last key or event unless given
  std::vector<PartTimeline> timelines;
  std::vector<AnimationEvent> events;  // sorted by time
};

// A skeleton as loaded from "Skeletons/<name>.json"; shared and never changed after loading.
struct SkeletonData {
  std::vector<SkeletonPart> parts;
  std::vector<Skin> skins;
  std::vector<SkeletonAnimationClip> animations;

  int FindPart(const std::string& name) const;
  const Skin* FindSkin(const std::string& name) const;
  const SkeletonAnimationClip* FindAnimation(const std::string& name) const;
};

}  // namespace rb
