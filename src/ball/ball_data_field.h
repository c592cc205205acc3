#pragma once

#include <memory>

#include "platform/scene/type_builder.h"
#include "progress/ball_data.h"

namespace rb {

// A skin record written in place in a template ({"_skin": "Main_ball_03", "life": 2, ...});
// null for none.
template <>
struct FieldTraits<std::shared_ptr<BallData>> {
  static const char* Label() { return "ball data"; }
  static bool Read(const nlohmann::json& j, std::shared_ptr<BallData>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    auto record = std::make_shared<BallData>();
    if (!ReadRecord(j, *record, ctx)) return false;
    out = std::move(record);
    return true;
  }
  static nlohmann::json Write(const std::shared_ptr<BallData>& v) {
    return v ? FieldTraits<BallData>::Write(*v) : nlohmann::json();
  }
};

}  // namespace rb
