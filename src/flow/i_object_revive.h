#pragma once

namespace rb {

// A level element that restores its own state when the ball revives. The
// ObjectInGamePlay on the same object calls Revive instead of resetting the pose.
class IObjectRevive {
 public:
  virtual ~IObjectRevive() = default;
  virtual void Revive() = 0;
};

}  // namespace rb
