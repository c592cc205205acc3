#pragma once

#include "platform/scene/field_traits.h"

namespace rb {

// Dynamic bodies are moved by forces and contacts; kinematic ones by their
// velocity or their transform and push dynamic bodies; static ones never move.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

RB_ENUM_NAMES(RigidbodyType2D, {{RigidbodyType2D::Dynamic, "Dynamic"},
                                {RigidbodyType2D::Kinematic, "Kinematic"},
                                {RigidbodyType2D::Static, "Static"}});

}  // namespace rb
