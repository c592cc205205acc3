#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "ball/force_mode_field.h"
#include "core/vec.h"
#include "platform/scene/type_builder.h"

namespace rb {

// A 2D vector written as {"x": .., "y": ..}, the form the remote tuning uses.
struct SettingVector : Vec2 {
  using Vec2::Vec2;
  static void Describe(TypeBuilder<SettingVector>& t) { t.Field("x", &Vec2::x).Field("y", &Vec2::y); }
};

// The ball's physics tuning, and the JSON form of the remote setting "PlayerConfig"
// (keys are the field names). The defaults are the reference tuning. Forces in
// newtons (impulses in N·s), speeds in units per second, _maxAngular in degrees
// per second, _forceTorque in degrees (scaled by the body's inertia when applied).
struct PlayerSetting {
  float _maxAngular = 800;
  float _maxSpeedY = 5.5f;
  float _maxSpeedX = 5;
  SettingVector _force{12, 0};
  ForceMode2D _forceMode = ForceMode2D::Force;
  SettingVector _forceJump{0, 5.25f};
  ForceMode2D _forceModeJump = ForceMode2D::Impulse;
  float _forceTorque = 30;
  ForceMode2D _forceModeTorque = ForceMode2D::Impulse;
  float mass = 1;
  float linearDrag = 0.05f;
  float angularDrag = 2;
  float gravityScale = 1;
  // Carried in the record only; nothing applies it.
  float fiction = 0.5f;

  // The keys a parsed document gave; the ball keeps its template's value for the others.
  // Null: every field counts (a record made in code).
  std::optional<std::set<std::string>> givenKeys;

  static void Describe(TypeBuilder<PlayerSetting>& t);

  bool Gives(const std::string& key) const { return !givenKeys || givenKeys->contains(key); }
  // Empty when every given value is one the ball can play with; else which one is not.
  std::string RangeError() const;

  // The record read from JSON text; null with a message naming what is wrong
  // (not JSON, not an object, a wrong type or an unknown key) in `error`.
  static std::shared_ptr<PlayerSetting> Parse(std::string_view text, std::string* error = nullptr);
  // The JSON text with all fourteen keys.
  std::string ToJson() const;
};

}  // namespace rb
