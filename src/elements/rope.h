/*
 * Holds the layout settings of a rope as plain public data with defaults, and binds them to their
 * names in content. The order matters: the class comes first, then the names of its enums, then
 * the body of Describe, which binds fields of those enum types and so needs the names declared
 * before it.
 */
#pragma once

#include <vector>

#include "core/vec.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/field_traits.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

// The settings a rope was laid out with. Nothing reads them while playing: a
// rope's segments are objects of the level template (see Chain).
class Rope : public Component {
 public:
  // The numbers are stored in level templates.
  enum class Axis { y = 0, xUp = 1, xDown = 2 };
  enum class SegmentSelectionMode { RoundRobin = 0, Random = 1 };
  enum class LineOverflowMode { Round = 0, Shrink = 1, Extend = 2 };

  // Only declared here; the body has to wait for the enum names below the class.
  static void Describe(TypeBuilder<Rope>& t);

  Axis axis = Axis::y;
  std::vector<Ref<SpriteRenderer>> SegmentsTemplates;
  SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
  LineOverflowMode OverflowMode = LineOverflowMode::Round;
  bool useBendLimit = true;
  int bendLimit = 45;  // degrees
  bool HangFirstSegment = false;
  // Neither anchor has an initialiser here, so Vec2's own default decides where it starts.
  Vec2 FirstSegmentConnectionAnchor;
  Vec2 LastSegmentConnectionAnchor;
  bool HangLastSegment = false;
  bool BreakableJoints = false;
  // Has a value even though BreakableJoints is off by default.
  float BreakForce = 100;
  float overlapFactor = 0;
  std::vector<Vec3> nodes{{-3, 0, 0}, {3, 0, 0}};  // the rope's path
  bool EnablePhysics = true;
};

// Pairs each enumerator with its text. The lists are kept by hand, so a new enumerator needs its
// pair added here too.
RB_ENUM_NAMES(Rope::Axis, {{Rope::Axis::y, "y"}, {Rope::Axis::xUp, "xUp"}, {Rope::Axis::xDown, "xDown"}});
RB_ENUM_NAMES(Rope::SegmentSelectionMode,
              {{Rope::SegmentSelectionMode::RoundRobin, "RoundRobin"}, {Rope::SegmentSelectionMode::Random, "Random"}});
RB_ENUM_NAMES(Rope::LineOverflowMode, {{Rope::LineOverflowMode::Round, "Round"},
                                       {Rope::LineOverflowMode::Shrink, "Shrink"},
                                       {Rope::LineOverflowMode::Extend, "Extend"}});

// The `inline` is needed because the body stands in a header outside the class; without it, two
// source files including the header would clash at link time. Every data member is bound, so a new
// setting needs a line here or content cannot set it.
inline void Rope::Describe(TypeBuilder<Rope>& t) {
  t.Field("axis", &Rope::axis)
      .Field("SegmentsTemplates", &Rope::SegmentsTemplates)
      .Field("SegmentsMode", &Rope::SegmentsMode)
      .Field("OverflowMode", &Rope::OverflowMode)
      .Field("useBendLimit", &Rope::useBendLimit)
      .Field("bendLimit", &Rope::bendLimit)
      .Field("HangFirstSegment", &Rope::HangFirstSegment)
      .Field("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor)
      .Field("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor)
      .Field("HangLastSegment", &Rope::HangLastSegment)
      .Field("BreakableJoints", &Rope::BreakableJoints)
      .Field("BreakForce", &Rope::BreakForce)
      .Field("overlapFactor", &Rope::overlapFactor)
      .Field("nodes", &Rope::nodes)
      .Field("EnablePhysics", &Rope::EnablePhysics);
}

}  // namespace rb
