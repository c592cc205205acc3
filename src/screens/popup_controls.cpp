/*
 * Lets the player rebind controls; the InputSystem holds the bindings in force and the key-value
 * store a saved copy. A click on a row runs BeginRemap, which asks the FocusNavigator for the next
 * press. OnCaptured then edits a copy of the bindings, and Apply installs it, saves it if asked
 * and redraws the rows. Awake sends saved bindings through the same Apply. A waiting slot shows
 * "..." until the next Refresh.
 */
#include "screens/popup_controls.h"

#include "core/message_broker.h"
#include "platform/base/log.h"
#include "platform/input/control_remap.h"
#include "platform/input/input_system.h"
#include "platform/scene/scene.h"
#include "platform/store/key_value_store.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/text.h"

namespace rb {

namespace {
constexpr const char* kHint = "Pick a key or button to change it";

// "left" becomes "Left" and an empty name stays empty. The cast to unsigned char is needed because
// toupper is undefined for negative char values.
std::string Title(const std::string& control) {
  std::string t = control;
  if (!t.empty()) t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  return t;
}
}  // namespace

void PopupControls::Describe(TypeBuilder<PopupControls>& t) {
  t.Field("_canvas", &PopupControls::_canvas)
      .Field("_closeBtn", &PopupControls::_closeBtn)
      .Field("_resetBtn", &PopupControls::_resetBtn)
      .Field("_status", &PopupControls::_status)
      .Field("_mainPanel", &PopupControls::_mainPanel)
      .Field("_rows", &PopupControls::_rows);
}

void PopupControls::Awake() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
  bag() += MessageBroker::Default().Receive<Message>([this](const Message&) { Open(); });
  auto* store = scene().Service<IKeyValueStore>();
  auto* input = scene().Service<InputSystem>();
  // With nothing saved, the input system simply keeps the bindings it already has.
  if (!store || !input || !store->HasKey(kStoreKey)) return;
  std::vector<std::string> errors;
  auto bindings = BindingsFromJson(store->GetString(kStoreKey, ""), DefaultControlBindings(), errors);
  // Problems in the stored text are logged but do not stop the loading: the bindings that came
  // back are applied either way.
  for (const auto& e : errors) Log::Error(std::string("store: \"") + kStoreKey + "\": " + e);
  // Passing false avoids writing back what was just read.
  Apply(std::move(bindings), false);
}

void PopupControls::Start() {
  if (Button* b = _closeBtn.Get()) bag() += b->onClick().Connect([this] { Close(); });
  if (Button* b = _resetBtn.Get()) bag() += b->onClick().Connect([this] { ResetToDefaults(); });
  for (const Ref<GameObject>& ref : _rows) {
    GameObject* row = ref.Get();
    if (!row) continue;
    // The object's name is the control's identifier, matched again in BeginRemap and Refresh, so
    // renaming a row in the scene cuts it off from its control.
    std::string control = row->name;
    for (bool pad : {false, true}) {
      Transform* slot = row->transform().Find(pad ? "Pad" : "Key");
      if (Button* b = slot ? slot->gameObject().GetComponent<Button>() : nullptr)
        bag() += b->onClick().Connect([this, control, pad] { BeginRemap(control, pad); });
    }
  }
}

bool PopupControls::IsShown() const {
  Canvas* canvas = _canvas.Get();
  return canvas && canvas->enabled();
}

void PopupControls::Open() {
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(true);
  ShowHint();
  Refresh();
  if (GameObject* panel = _mainPanel.Get())
    if (auto* entrance = panel->GetComponent<TweenAnimation>()) entrance->DoRestart();
}

void PopupControls::Close() {
  // Without this, the first press after closing would still reach OnCaptured and could change a
  // binding.
  if (auto* focus = scene().Service<FocusNavigator>()) focus->CancelCapture();
  if (Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

void PopupControls::BeginRemap(const std::string& control, bool pad) {
  auto* focus = scene().Service<FocusNavigator>();
  if (!focus) return;
  // Redraws first, so a slot left at "..." by an earlier, unanswered click gets its real label
  // back.
  Refresh();
  for (const Ref<GameObject>& ref : _rows)
    if (GameObject* row = ref.Get(); row && row->name == control)
      if (Transform* button = row->transform().Find(pad ? "Pad" : "Key"))
        if (Text* label = LabelOf(&button->gameObject())) label->SetText("...");
  SetStatus(pad ? "Press a pad button for " + Title(control) + " (Back: keep it)"
                : "Press a key for " + Title(control) + " (Escape: keep it)");
  focus->CaptureNextPress([this, control, pad](const InputEvent& e) { OnCaptured(control, pad, e); });
}

void PopupControls::OnCaptured(const std::string& control, bool pad, const InputEvent& e) {
  auto* input = scene().Service<InputSystem>();
  if (!input) return;
  // Escape, Back and Guide are caught before any remapping, whichever slot is waiting, so none of
  // them can be assigned here.
  bool keepIt = (e.kind == InputEventKind::KeyDown && e.key == Key::Escape) ||
                (e.kind == InputEventKind::PadButtonDown && (e.padButton == PadButton::Back || e.padButton == PadButton::Guide));
  // A key for a pad slot (or the other way round) is as good as asking to keep it.
  bool wrongDevice = pad != (e.kind == InputEventKind::PadButtonDown);
  if (keepIt || wrongDevice) {
    ShowHint();
    Refresh();
    return;
  }
  // This is a copy, so a refused remap leaves the bindings in force untouched.
  auto bindings = input->bindings();
  RemapResult result = pad ? RemapPadButton(bindings, control, e.padButton) : RemapKey(bindings, control, e.key);
  if (!result.done) {
    SetStatus(result.refusal);
    // Replaces the "..." with the old binding, while the status line keeps the reason for the
    // refusal.
    Refresh();
    return;
  }
  Apply(std::move(bindings), true);
  SetStatus(Title(control) + ": " + std::string(pad ? PadButtonName(e.padButton) : KeyName(e.key)));
}

void PopupControls::ResetToDefaults() {
  // A capture still waiting would otherwise take the next press and store a change right after the
  // reset.
  if (auto* focus = scene().Service<FocusNavigator>()) focus->CancelCapture();
  Apply(DefaultControlBindings(), false);
  // Without a stored value later default changes reach the player too.
  if (auto* store = scene().Service<IKeyValueStore>()) store->DeleteKey(kStoreKey);
  SetStatus("Default controls restored");
}

void PopupControls::Apply(std::vector<ControlBinding> bindings, bool store) {
  auto* input = scene().Service<InputSystem>();
  if (!input) return;
  input->SetBindings(std::move(bindings));
  // The saved text is built from what the input system holds after SetBindings, not from the
  // argument, which has been moved from.
  if (store)
    if (auto* kv = scene().Service<IKeyValueStore>()) kv->SetString(kStoreKey, BindingsToJson(input->bindings()));
  Refresh();
}

// Pairs rows and bindings by name; a row without a matching binding keeps the labels it has.
void PopupControls::Refresh() {
  auto* input = scene().Service<InputSystem>();
  if (!input) return;
  for (const Ref<GameObject>& ref : _rows) {
    GameObject* row = ref.Get();
    if (!row) continue;
    for (const ControlBinding& b : input->bindings()) {
      if (b.name != row->name) continue;
      if (Transform* key = row->transform().Find("Key"))
        if (Text* label = LabelOf(&key->gameObject())) label->SetText(DescribeKeys(b));
      if (Transform* pad = row->transform().Find("Pad"))
        if (Text* label = LabelOf(&pad->gameObject())) label->SetText(DescribePadButtons(b));
    }
  }
}

// The text is kept even when there is no Text to show it, so status() still answers.
void PopupControls::SetStatus(std::string text) {
  _statusText = std::move(text);
  if (Text* status = _status.Get()) status->SetText(_statusText);
}

void PopupControls::ShowHint() {
  // status() returns this fixed English text, while the visible line comes from the string table
  // and may differ.
  _statusText = kHint;
  if (Text* status = _status.Get()) status->SetKeyed("controls.hint");
}

const std::string& PopupControls::status() const { return _statusText; }

Text* PopupControls::LabelOf(GameObject* button) {
  if (!button) return nullptr;
  Transform* label = button->transform().Find("Label");
  return label ? label->gameObject().GetComponent<Text>() : nullptr;
}

}  // namespace rb
