/*
 * Moves values between a JSON object and the described fields of an owner known only as void*, so
 * the owner must be of the type its field list was built for. ReadFields goes by the JSON's keys,
 * WriteFields by the field list; nested records come back through here by way of FieldTraits.
 */
#include "platform/scene/type_builder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/json_io.h"

namespace rb {

namespace detail {
bool CheckFieldRange(const nlohmann::json& value, double min, double max, LoadContext& ctx) {
  // A wrong type is left to the field's own read, which Range runs first; both bounds count as
  // inside.
  if (!value.is_number()) return true;
  double v = value.get<double>();
  if (v >= min && v <= max) return true;
  ctx.Error("expected a number from " + nlohmann::json(min).dump() + " to " + nlohmann::json(max).dump() + ", got " +
            value.dump());
  return false;
}
}  // namespace detail

bool ReadFields(void* owner, const std::vector<FieldInfo>& fields, const nlohmann::json& object, LoadContext& ctx,
                const std::vector<std::string>& ignoredKeys) {
  bool ok = true;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    if (std::find(ignoredKeys.begin(), ignoredKeys.end(), key) != ignoredKeys.end()) continue;
    auto scope = ctx.Key(key);
    auto field = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == key; });
    if (field == fields.end()) {
      std::string known;
      for (auto& f : fields) known += (known.empty() ? "" : ", ") + f.name;
      ctx.Error("unknown field \"" + key + "\"" + (known.empty() ? "; this type has no fields" : "; known fields: " + known));
      ok = false;
      continue;
    }
    // read stands left of && so that it runs even after an earlier failure and later fields are
    // still loaded and checked.
    ok = field->read(owner, it.value(), ctx) && ok;
  }
  return ok;
}

bool ReadObjectFields(void* owner, const std::vector<FieldInfo>& fields, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected an object, got " + JsonTypeName(j));
    return false;
  }
  return ReadFields(owner, fields, j, ctx);
}

void WriteFields(const void* owner, const std::vector<FieldInfo>& fields, nlohmann::json& out) {
  // Starts from an object so that a type without fields gives {} and not null.
  out = nlohmann::json::object();
  for (auto& f : fields) f.write(owner, out[f.name]);
}

}  // namespace rb
