/*
 * Reads, checks and writes the ball's tuning as JSON through one field table, so input and output
 * share the same keys. Parse leaves absent fields at their defaults and records which keys the
 * text held; RangeError then looks only at those. Parse does not call RangeError, so a record it
 * returns can still hold a value outside the bounds until the caller checks it.
 */
#include "ball/player_setting.h"

#include <cmath>
#include <sstream>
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
  // Filled only after a clean read. For {"mass": 2} the set holds just mass, so Gives is true for
  // it and false for the rest, whose values here are mere defaults.
  setting->givenKeys.emplace();
  for (auto it = json->begin(); it != json->end(); ++it) setting->givenKeys->insert(it.key());
  return setting;
}

std::string PlayerSetting::RangeError() const {
  // Wide bounds: they stop a typo or a broken document, not a designer's experiment.
  struct Bound {
    const char* key;
    float value;
    float min, max;
  };
  // A vector takes two rows under one key, one per component. The force modes have no row and are
  // not checked here.
  const Bound bounds[] = {
      {"_maxAngular", _maxAngular, 0, 100000},  {"_maxSpeedY", _maxSpeedY, 0, 1000},
      {"_maxSpeedX", _maxSpeedX, 0, 1000},      {"_force", _force.x, -100000, 100000},
      {"_force", _force.y, -100000, 100000},    {"_forceJump", _forceJump.x, -100000, 100000},
      {"_forceJump", _forceJump.y, -100000, 100000}, {"_forceTorque", _forceTorque, -100000, 100000},
      {"mass", mass, 0.001f, 100000},           {"linearDrag", linearDrag, 0, 1000},
      {"angularDrag", angularDrag, 0, 1000},    {"gravityScale", gravityScale, -100, 100},
      {"fiction", fiction, 0, 100}};
  for (const Bound& b : bounds) {
    if (!Gives(b.key)) continue;
    // The finite test is needed because NaN fails both comparisons and would slip through. The
    // limits themselves are allowed: a mass of 0.001 passes, 0 does not.
    if (!std::isfinite(b.value) || b.value < b.min || b.value > b.max) {
      std::ostringstream text;
      text << b.key << " = " << b.value << " is outside " << b.min << " .. " << b.max;
      return text.str();
    }
  }
  return {};
}

// Writes the fields whatever givenKeys says, so parsing the result back marks each one as given.
std::string PlayerSetting::ToJson() const {
  nlohmann::json j;
  FieldTraits<PlayerSetting>::Write(*this, j);
  return j.dump();
}

}  // namespace rb
