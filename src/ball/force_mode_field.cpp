/*
 * Converts a force mode between JSON and the enum; a mode read by name is written back as a
 * number, so "Impulse" becomes 1.
 */
#include "ball/force_mode_field.h"

#include <nlohmann/json.hpp>

#include "platform/base/json_io.h"

namespace rb {

bool FieldTraits<ForceMode2D>::Read(const nlohmann::json& j, ForceMode2D& out, LoadContext& ctx) {
  // JSON 1.0 counts as a float, not an integer, so it fails with the type error at the end. Every
  // failing path leaves `out` untouched.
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

void FieldTraits<ForceMode2D>::Write(const ForceMode2D& v, nlohmann::json& out) {
  // Whatever is not Force is written as 1.
  out = v == ForceMode2D::Force ? 0 : 1;
}

}  // namespace rb
