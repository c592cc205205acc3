/*
 * Converts a shared ball record to and from JSON: null stands for an empty pointer, and anything
 * else goes through the record's own field reader or writer.
 */
#include "ball/ball_data_field.h"

#include <nlohmann/json.hpp>

namespace rb {

bool FieldTraits<std::shared_ptr<BallData>>::Read(const nlohmann::json& j, std::shared_ptr<BallData>& out,
                                                  LoadContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  // Filled on the side and moved over only on success, so a failed read leaves `out` as it was.
  auto record = std::make_shared<BallData>();
  if (!ReadRecord(j, *record, ctx)) return false;
  out = std::move(record);
  return true;
}

void FieldTraits<std::shared_ptr<BallData>>::Write(const std::shared_ptr<BallData>& v, nlohmann::json& out) {
  if (v) FieldTraits<BallData>::Write(*v, out);
  else out = nullptr;
}

}  // namespace rb
