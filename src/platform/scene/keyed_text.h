#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/subscription.h"

namespace rb {

class Scene;

// The text a key names in the scene's string table, in the current language, with
// its format's arguments; none when the key is empty or the scene has no table.
std::optional<std::string> KeyedText(const Scene& scene, const std::string& key, const std::vector<std::string>& args);

// Whether the scene's string table has a text for the key.
bool HasKeyedText(const Scene& scene, const std::string& key);

// Runs `apply` now and after every language switch; empty without a table.
Subscription FollowLanguage(const Scene& scene, std::function<void()> apply);

}  // namespace rb
