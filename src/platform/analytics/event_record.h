#pragma once

#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace rb {

// One named value of an event: text, or an integer where the receiver counts or sums it.
struct EventParameter {
  std::string name;
  std::variant<std::string, long long> value;
};

using EventParameters = std::vector<EventParameter>;

// An event as a client writes it: one JSON object per line,
// {"name", "parameters": [{"name", "type": "text"|"integer", "value"}], "token"?, "time", "launch", "seq"}.
struct EventRecord {
  std::string name;
  EventParameters parameters;
  std::string token;  // empty: the line has no token
};

nlohmann::json ParametersToJson(const EventParameters& parameters);

// A random id for this process, the same for every client: the collector tells
// launches apart with it, and (launch, seq) names a line uniquely.
const std::string& LaunchId();

}  // namespace rb
