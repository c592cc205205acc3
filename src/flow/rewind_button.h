#pragma once

#include "platform/input/control_binding.h"

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;

// The on-screen rewind, on the touch controls: `_button` holds the "rewind" control while
// pressed, as the key does, and is there only while the rewind assist is on.
class RewindButton : public Component {
 public:
  static constexpr const char* kControl = kRewindControl;

  static void Describe(TypeBuilder<RewindButton>& t);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Hold(bool held);

  Ref<Button> _button;
  bool _held = false;
};

}  // namespace rb
