/*
 * Finds parts, skins and clips by exact name in a linear scan; the first match wins.
 */
#include "platform/anim/skeleton_data.h"

namespace rb {

int SkeletonData::FindPart(const std::string& name) const {
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the vector, so it is good only while the data lives unchanged.
const Skin* SkeletonData::FindSkin(const std::string& name) const {
  for (const Skin& s : skins)
    if (s.name == name) return &s;
  return nullptr;
}

const SkeletonAnimationClip* SkeletonData::FindAnimation(const std::string& name) const {
  for (const SkeletonAnimationClip& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

}  // namespace rb
