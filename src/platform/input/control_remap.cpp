/*
 * Changes which key or pad button holds a control, and turns bindings into stored JSON and back.
 * Two controls must not share a key or button: a remap refuses a clash, while loading resolves one
 * by putting both controls back to their defaults. Keys and pad buttons go through the same
 * templates, which take a pointer to the member list and a naming function. Stick directions are
 * neither remapped nor stored, so after loading they are those of the defaults.
 */
#include "platform/input/control_remap.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

namespace rb {

namespace {

// The pointer leads into the vector and holds only while no binding is added or removed. Null
// means there is no such control.
ControlBinding* Find(std::vector<ControlBinding>& bindings, const std::string& name) {
  for (auto& b : bindings)
    if (b.name == name) return &b;
  return nullptr;
}

// The control itself is skipped, so it may be given a key it already has: \"left\" on Left and A,
// remapped to A, ends with A alone.
template <typename T>
const ControlBinding* OtherUser(const std::vector<ControlBinding>& bindings, const std::string& control,
                                std::vector<T> ControlBinding::*list, T value) {
  for (const auto& b : bindings) {
    const auto& values = b.*list;
    if (b.name != control && std::find(values.begin(), values.end(), value) != values.end()) return &b;
  }
  return nullptr;
}

template <typename T, typename Name>
RemapResult Remap(std::vector<ControlBinding>& bindings, const std::string& control,
                  std::vector<T> ControlBinding::*list, T value, Name name) {
  // Every check comes before the assignment, so a refused remap leaves the bindings untouched.
  ControlBinding* target = Find(bindings, control);
  if (!target) return {false, "no control named \"" + control + "\""};
  if (const ControlBinding* other = OtherUser(bindings, control, list, value))
    return {false, std::string(name(value)) + " is already used for " + other->name};
  target->*list = {value};
  return {true, ""};
}

template <typename T, typename Name>
std::string Describe(const std::vector<T>& values, Name name) {
  std::string out;
  for (const T& v : values) out += (out.empty() ? "" : " / ") + std::string(name(v));
  return out.empty() ? "-" : out;
}

}  // namespace

RemapResult RemapKey(std::vector<ControlBinding>& bindings, const std::string& control, Key key) {
  // BindingsFromJson takes Unknown for an unreadable name, so such a binding could not be loaded
  // again.
  if (key == Key::Unknown) return {false, "that key cannot be used"};
  if (key == Key::Escape) return {false, "Escape always closes the menus"};
  ControlBinding* target = Find(bindings, control);
  // Has to be looked up before Remap replaces the list. \"pause\" on P and Escape, remapped to O,
  // becomes O and then gets Escape back. The pointer stays good because Remap assigns inside the
  // binding and does not resize the vector.
  bool hadEscape = target && std::find(target->keys.begin(), target->keys.end(), Key::Escape) != target->keys.end();
  RemapResult result = Remap(bindings, control, &ControlBinding::keys, key, KeyName);
  // Escape cannot be given away, so the control that has it keeps it.
  if (result.done && hadEscape) target->keys.push_back(Key::Escape);
  return result;
}

RemapResult RemapPadButton(std::vector<ControlBinding>& bindings, const std::string& control, PadButton button) {
  return Remap(bindings, control, &ControlBinding::padButtons, button, PadButtonName);
}

std::string DescribeKeys(const ControlBinding& binding) { return Describe(binding.keys, KeyName); }
std::string DescribePadButtons(const ControlBinding& binding) { return Describe(binding.padButtons, PadButtonName); }

std::string BindingsToJson(const std::vector<ControlBinding>& bindings) {
  // Keys and buttons are written by name, so the stored text does not depend on enum values.
  nlohmann::json out = nlohmann::json::object();
  for (const auto& b : bindings) {
    nlohmann::json keys = nlohmann::json::array(), pad = nlohmann::json::array();
    for (Key k : b.keys) keys.push_back(std::string(KeyName(k)));
    for (PadButton p : b.padButtons) pad.push_back(std::string(PadButtonName(p)));
    out[b.name] = {{"keys", keys}, {"pad", pad}};
  }
  return out.dump();
}

std::vector<ControlBinding> BindingsFromJson(const std::string& text, const std::vector<ControlBinding>& defaults,
                                             std::vector<std::string>& errors) {
  // Starting from a copy keeps the controls and their order the same as in the defaults, which the
  // clash loop relies on when it restores by index.
  std::vector<ControlBinding> result = defaults;
  // With exceptions turned off, bad text gives a discarded value, tested next, instead of a throw.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    errors.push_back("not a JSON object of controls; the default keys are used");
    return result;
  }
  // Names are gathered in a separate list that replaces the default only when all of them can be
  // read, so one bad name keeps the whole default list. A missing field keeps the default without
  // an error; an empty list is accepted and leaves the control with no key or button there.
  auto readList = [&](const nlohmann::json& entry, const std::string& control, const char* field, auto parse,
                      auto& out) {
    if (!entry.contains(field)) return;
    const auto& list = entry[field];
    std::remove_reference_t<decltype(out)> values;
    bool ok = list.is_array();
    for (std::size_t i = 0; ok && i < list.size(); ++i) {
      // An entry that is not a string is reported the same way as an unknown name.
      auto value = list[i].is_string() ? parse(list[i].template get<std::string>()) : std::nullopt;
      if (!value) {
        errors.push_back(control + "." + field + "[" + std::to_string(i) + "]: unknown name " + list[i].dump() +
                         "; the default is kept");
        return;
      }
      values.push_back(*value);
    }
    if (!ok) {
      errors.push_back(control + "." + field + ": expected a list of names; the default is kept");
      return;
    }
    out = values;
  };
  auto parseKey = [](const std::string& name) -> std::optional<Key> {
    // Unknown becomes an empty optional, so readList can test keys and pad buttons alike.
    Key k = KeyFromName(name);
    return k == Key::Unknown ? std::nullopt : std::optional<Key>(k);
  };
  auto parsePad = [](const std::string& name) { return PadButtonFromName(name); };
  for (auto& binding : result) {
    if (!json.contains(binding.name)) continue;
    const auto& entry = json[binding.name];
    if (!entry.is_object()) {
      errors.push_back(binding.name + ": expected an object with \"keys\" and \"pad\"; the default is kept");
      continue;
    }
    readList(entry, binding.name, "keys", parseKey, binding.keys);
    readList(entry, binding.name, "pad", parsePad, binding.padButtons);
  }
  // Two controls on one key would make both fire: both go back to their defaults,
  // which never clash, until no clash is left.
  auto clash = [](const auto& a, const auto& b) {
    return std::any_of(a.begin(), a.end(), [&](auto v) { return std::find(b.begin(), b.end(), v) != b.end(); });
  };
  // Defaults that clash themselves would never settle; the pass count bounds it.
  for (std::size_t pass = 0, again = 1; again && pass <= result.size() * result.size(); ++pass) {
    // Each reset starts the scan over, since a restored default can clash with a control that was
    // fine before. With left on D and right on E, right clashes with use and goes back to Right
    // and D; the next pass then finds D shared with left.
    again = 0;
    for (std::size_t i = 0; i < result.size() && !again; ++i)
      for (std::size_t j = 0; j < i && !again; ++j)
        if (clash(result[i].keys, result[j].keys) || clash(result[i].padButtons, result[j].padButtons)) {
          errors.push_back(result[j].name + " and " + result[i].name + " share a key or button; both use their defaults");
          // The whole binding is restored, so a clash on a key also undoes that control's stored
          // pad buttons.
          result[i] = defaults[i];
          result[j] = defaults[j];
          again = 1;
        }
  }
  return result;
}

}  // namespace rb
