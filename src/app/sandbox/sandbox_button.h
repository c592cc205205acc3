#pragma once

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

// Published when the sandbox's button is clicked.
struct SandboxClickMessage {};

// Wires the Button on its object: a click plays the AudioSource on the object,
// publishes SandboxClickMessage and counts the clicks in the run report.
class SandboxButton : public Component {
 public:
  static void Describe(TypeBuilder<SandboxButton>&) {}
  int clicks() const { return _clicks; }

 protected:
  void Start() override;

 private:
  int _clicks = 0;
};

}  // namespace rb
