#pragma once

#include "platform/physics/force_mode_2d.h"
#include "platform/scene/field_traits.h"

namespace rb {

// Force modes in templates and in the remote tuning: 0 for Force, 1 for Impulse
// (the names "Force" and "Impulse" are read too). Written as the number.
template <>
struct FieldTraits<ForceMode2D> {
  static const char* Label() { return "force mode"; }
  static bool Read(const nlohmann::json& j, ForceMode2D& out, LoadContext& ctx) {
    if (j.is_number_integer()) {
      int v = j.get<int>();
      if (v == 0 || v == 1) {
        out = v == 0 ? ForceMode2D::Force : ForceMode2D::Impulse;
        return true;
      }
      ctx.Error("expected a force mode 0 (Force) or 1 (Impulse), got " + std::to_string(v));
      return false;
    }
    if (j.is_string()) {
      const auto& s = j.get_ref<const std::string&>();
      if (s == "Force" || s == "Impulse") {
        out = s == "Force" ? ForceMode2D::Force : ForceMode2D::Impulse;
        return true;
      }
      ctx.Error("expected a force mode \"Force\" or \"Impulse\", got \"" + s + "\"");
      return false;
    }
    ctx.Error("expected a force mode 0 or 1, got " + JsonTypeName(j));
    return false;
  }
  static nlohmann::json Write(ForceMode2D v) { return v == ForceMode2D::Force ? 0 : 1; }
};

}  // namespace rb
