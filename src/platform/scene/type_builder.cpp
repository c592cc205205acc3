#include "platform/scene/type_builder.h"

#include <algorithm>

namespace rb {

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
    ok = field->read(owner, it.value(), ctx) && ok;
  }
  return ok;
}

nlohmann::json WriteFields(const void* owner, const std::vector<FieldInfo>& fields) {
  nlohmann::json out = nlohmann::json::object();
  for (auto& f : fields) out[f.name] = f.write(owner);
  return out;
}

}  // namespace rb
