/*
 * Captures how a level run stands and turns it into JSON, back again, or into one line of text.
 * Reading insists on level, frame, stars, coins and result with the right types, while a missing
 * or null ball or health means none. ToJson writes null for those two when they are empty, so the
 * trip back keeps them empty.
 */
#include "app/run_end_state.h"

#include <cstdio>

#include "ball/player.h"
#include "flow/game_data.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "progress/ball_data.h"

namespace rb {

RunEndState RunEndState::Of(Engine& engine, int level, long frame, std::string result) {
  RunEndState s;
  s.level = level;
  s.frame = frame;
  GameData& data = GameData::Instance();
  // The stored value is one below the count kept here: 0 gives 1 star, 2 gives 3.
  s.stars = data.StarOnMap().Value() + 1;
  s.coins = data.CoinInMap().Value();
  if (Player* player = engine.scene().FindFirst<Player>()) {
    s.ball = player->transform().position().xy();
    // Without ball data the health stays empty, which is not the same as a health of 0.
    if (player->ballData) s.health = player->ballData->health;
  }
  s.result = std::move(result);
  return s;
}

nlohmann::json RunEndState::ToJson() const {
  return {{"level", level},
          {"frame", frame},
          {"ball", ball ? nlohmann::json::array({ball->x, ball->y}) : nlohmann::json()},
          {"stars", stars},
          {"coins", coins},
          {"health", health ? nlohmann::json(*health) : nlohmann::json()},
          {"result", result}};
}

std::optional<RunEndState> RunEndState::FromJson(const nlohmann::json& json, std::string& error) {
  auto fail = [&](const std::string& field, const char* expected) {
    error = field + ": expected " + expected;
    return std::nullopt;
  };
  if (!json.is_object()) return fail("end", "an object");
  RunEndState s;
  // Pairs each key with the field it fills, so the three share one check and the error names the
  // key that failed.
  for (auto [key, field] : {std::pair{"level", &s.level}, std::pair{"stars", &s.stars}, std::pair{"coins", &s.coins}}) {
    if (!json.contains(key) || !json[key].is_number_integer()) return fail(std::string("end.") + key, "a whole number");
    *field = json[key].get<int>();
  }
  if (!json.contains("frame") || !json["frame"].is_number_integer()) return fail("end.frame", "a whole number");
  s.frame = json["frame"].get<long>();
  // A missing key reads as null here; the value returned lives as long as the reference does.
  const auto& ball = json.value("ball", nlohmann::json());
  if (!ball.is_null()) {
    if (!ball.is_array() || ball.size() != 2 || !ball[0].is_number() || !ball[1].is_number())
      return fail("end.ball", "[x, y] or null");
    s.ball = Vec2{ball[0].get<float>(), ball[1].get<float>()};
  }
  const auto& health = json.value("health", nlohmann::json());
  if (!health.is_null()) {
    if (!health.is_number_integer()) return fail("end.health", "a whole number or null");
    s.health = health.get<int>();
  }
  const auto& result = json.value("result", nlohmann::json());
  if (!result.is_string() || (result != "won" && result != "lost" && result != "playing"))
    return fail("end.result", "\"won\", \"lost\" or \"playing\"");
  s.result = result.get<std::string>();
  return s;
}

std::string RunEndState::Describe() const {
  std::string out = "level " + std::to_string(level) + ", frame " + std::to_string(frame) + ", ball ";
  if (ball) {
    char at[64];
    // Four decimals are for reading only: operator== compares the full floats, so two states can
    // print alike and still differ.
    std::snprintf(at, sizeof at, "(%.4f, %.4f)", static_cast<double>(ball->x), static_cast<double>(ball->y));
    out += at;
  } else {
    out += "none";
  }
  out += ", " + std::to_string(stars) + " stars, " + std::to_string(coins) + " coins, health " +
         (health ? std::to_string(*health) : std::string("none")) + ", " + result;
  return out;
}

}  // namespace rb
