#pragma once

#include <functional>

namespace rb {

// What hazards and enemies hurt: the ball and the enemies implement it.
class ICharacter {
 public:
  virtual ~ICharacter() = default;
  // Takes `damage` health points; `cbDied`, when given, receives the lives left
  // whenever a life is lost.
  virtual void SubtractHealth(int damage, std::function<void(int)> cbDied) = 0;
  // The character fell into deep water.
  virtual void DropWater() = 0;
};

}  // namespace rb
