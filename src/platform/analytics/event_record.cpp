/*
 * Turns event parameters into a JSON list and makes the id shared by the event lines of one run.
 */
#include "platform/analytics/event_record.h"

#include <chrono>
#include <cstdio>
#include <random>

namespace rb {

nlohmann::json ParametersToJson(const EventParameters& parameters) {
  // Starting from array() makes an event without parameters give [] instead of null.
  nlohmann::json list = nlohmann::json::array();
  for (const auto& p : parameters) {
    if (const auto* text = std::get_if<std::string>(&p.value))
      list.push_back({{"name", p.name}, {"type", "text"}, {"value", *text}});
    else
      list.push_back({{"name", p.name}, {"type", "integer"}, {"value", std::get<long long>(p.value)}});
  }
  return list;
}

const std::string& LaunchId() {
  // The static is filled once, on the first call, even when threads race for it.
  static const std::string id = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(),
                       static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count())};
    std::mt19937_64 generator(seed);
    // Sixteen zero-padded hex digits and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
    return std::string(text);
  }();
  return id;
}

}  // namespace rb
