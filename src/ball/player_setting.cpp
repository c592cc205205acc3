#include "ball/player_setting.h"

#include <vector>

#include "platform/base/json_io.h"

namespace rb {

void PlayerSetting::Describe(TypeBuilder<PlayerSetting>& t) {
  t.Field("_maxAngular", &PlayerSetting::_maxAngular)
      .Field("_maxSpeedY", &PlayerSetting::_maxSpeedY)
      .Field("_maxSpeedX", &PlayerSetting::_maxSpeedX)
      .Field("_force", &PlayerSetting::_force)
      .Field("_forceMode", &PlayerSetting::_forceMode)
      .Field("_forceJump", &PlayerSetting::_forceJump)
      .Field("_forceModeJump", &PlayerSetting::_forceModeJump)
      .Field("_forceTorque", &PlayerSetting::_forceTorque)
      .Field("_forceModeTorque", &PlayerSetting::_forceModeTorque)
      .Field("mass", &PlayerSetting::mass)
      .Field("linearDrag", &PlayerSetting::linearDrag)
      .Field("angularDrag", &PlayerSetting::angularDrag)
      .Field("gravityScale", &PlayerSetting::gravityScale)
      .Field("fiction", &PlayerSetting::fiction);
}

std::shared_ptr<PlayerSetting> PlayerSetting::Parse(std::string_view text, std::string* error) {
  std::string parseError;
  auto json = ParseJson(text, &parseError);
  if (!json) {
    if (error) *error = "PlayerConfig is not valid JSON: " + parseError;
    return nullptr;
  }
  auto setting = std::make_shared<PlayerSetting>();
  std::vector<JsonError> errors;
  LoadContext ctx;
  ctx.file = "PlayerConfig";
  ctx.errors = &errors;
  ReadRecord(*json, *setting, ctx);
  if (!errors.empty()) {
    if (error) {
      error->clear();
      for (const auto& e : errors) *error += (error->empty() ? "" : "; ") + e.ToString();
    }
    return nullptr;
  }
  return setting;
}

std::string PlayerSetting::ToJson() const {
  nlohmann::json j;
  FieldTraits<PlayerSetting>::Write(*this, j);
  return j.dump();
}

}  // namespace rb
