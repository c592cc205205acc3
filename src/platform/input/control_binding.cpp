#include "platform/input/control_binding.h"

namespace rb {

std::vector<ControlBinding> DefaultControlBindings() {
  return {
      {"left", {Key::Left, Key::A}, {PadButton::DpadLeft}, StickDirection::Left},
      {"right", {Key::Right, Key::D}, {PadButton::DpadRight}, StickDirection::Right},
      {"jump", {Key::Space, Key::W, Key::Up}, {PadButton::A}, StickDirection::None},
      {"use", {Key::E}, {PadButton::X}, StickDirection::None},
      {"magnet", {Key::M}, {PadButton::Y}, StickDirection::None},
      // Escape also closes menus; those take it first, so in play it pauses.
      {"pause", {Key::P, Key::Escape}, {PadButton::Start}, StickDirection::None},
      {kBugReportControl, {Key::F8}, {}, StickDirection::None},
      // Acts only with the rewind assist on.
      {kRewindControl, {Key::R}, {PadButton::Back}, StickDirection::None},
  };
}

}  // namespace rb
