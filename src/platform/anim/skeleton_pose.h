#pragma once

#include <string>
#include <vector>

#include "core/color.h"
#include "core/vec.h"
#include "platform/anim/skeleton_data.h"
#include "platform/render/affine2.h"

namespace rb {

// The pose of every part at one moment, in the skeleton's own space.
struct PartPose {
  Vec2 position;
  float rotation = 0;  // degrees
  Vec2 scale{1, 1};
  Color color = Color::White();
  std::string attachment;
};

// Poses a skeleton: the setup pose under a skin, then an animation on top of it.
class SkeletonPose {
 public:
  // The setup pose with the skin's colours and attachments (skin may be null).
  void SetToSetupPose(const SkeletonData& data, const Skin* skin);
  // Setup pose, then the clip's keyed channels at `time` seconds (0..duration).
  void Apply(const SkeletonData& data, const Skin* skin, const SkeletonAnimationClip& clip, float time);

  const std::vector<PartPose>& parts() const { return _parts; }
  // A part's transform into skeleton space, parents applied.
  const std::vector<Affine2>& world() const { return _world; }
  // The shapes a part draws now (through the skin first), or null.
  // Translation, then rotation (degrees), then scale, as a part's local pose reads.
  static Affine2 LocalTransform(const PartPose& pose);
  static const std::vector<Shape>* ShapesOf(const SkeletonData& data, const Skin* skin, int part,
                                            const std::string& attachment);

 private:
  void ComputeWorld(const SkeletonData& data);

  std::vector<PartPose> _parts;
  std::vector<Affine2> _world;
};

}  // namespace rb
