#pragma once

#include <string>
#include <vector>

#include "flow/screen_messages.h"
#include "platform/input/control_binding.h"
#include "platform/input/input_event.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/type_builder.h"

namespace rb {

class Button;
class Canvas;
class Text;

// The controls screen, opened from the settings screen: one row per control
// (named after it) with a key button and a pad button. Pressing one waits for the
// next key or pad button and gives it to that control, unless another control
// uses it; Escape (or the pad's Back) keeps the old one. The bindings are stored
// under "Controls" and applied when the screen is created, so they hold from the
// start of every run. Publishing its Message opens it.
class PopupControls : public Component {
 public:
  using Message = PopupControlsMessage;
  static constexpr const char* kStoreKey = "Controls";

  static void Describe(TypeBuilder<PopupControls>& t);

  bool IsShown() const;
  void Close();
  // Starts waiting for a key (pad false) or pad button (pad true) for a control.
  void BeginRemap(const std::string& control, bool pad);
  void ResetToDefaults();
  const std::string& status() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Open();
  void OnCaptured(const std::string& control, bool pad, const InputEvent& event);
  void Apply(std::vector<ControlBinding> bindings, bool store);
  void Refresh();
  void SetStatus(std::string text);
  // The resting line under the rows, in the player's language.
  void ShowHint();
  static Text* LabelOf(GameObject* button);

  Ref<Canvas> _canvas;
  Ref<Button> _closeBtn;
  Ref<Button> _resetBtn;
  Ref<Text> _status;
  Ref<GameObject> _mainPanel;
  // Rows named "left", "right", ...: each has a "Key" and a "Pad" button with a "Label" text.
  std::vector<Ref<GameObject>> _rows;
  std::string _statusText;
};

}  // namespace rb
