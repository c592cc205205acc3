#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rb {

// The attribution service's event tokens: the default of each setting
// "attribution.token.<event>", in the order the events are listed.
const std::vector<std::pair<std::string, std::string>>& DefaultAttributionTokens();

// The default of the "attribution.appToken" setting.
inline constexpr const char* kDefaultAttributionAppToken = "qzr3wu7kpm2h";

// A token is 6 lowercase letters or digits; the application token 12.
bool LooksLikeAttributionToken(const std::string& token, std::size_t length);

}  // namespace rb
