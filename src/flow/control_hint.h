#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/type_builder.h"

namespace rb {

class InputSystem;
class TextRenderer;

// The word on a hint sign that names a control ("jump", "use"...): it shows the key
// bound to it, read from the input bindings, or, once the player touches the screen,
// the picture of its on-screen button (the child `_picture`). A key brings the key
// back. Without a bound key the sign keeps its own word.
class ControlHint : public Component {
 public:
  static void Describe(TypeBuilder<ControlHint>& t) {
    t.Field("_control", &ControlHint::_control).Field("_picture", &ControlHint::_picture);
  }
  bool showsPicture() const { return _showsPicture; }

  // What a sign prints for a key: its name, digits without the "Num".
  static std::string KeyLabel(const InputSystem& input, const std::string& control);

 protected:
  void Start() override;

 private:
  void Show(bool picture);

  std::string _control;
  std::string _picture = "Picture";
  std::string _word;  // the key's label, or the sign's own word
  bool _showsPicture = false;
};

}  // namespace rb
