#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/json_error.h"

namespace rb {

class GameObject;
class Resources;

// What a loader knows while it reads one file: where it is (file and JSON path,
// for the error messages), where errors go, and the work left for after the
// whole instance exists (references between objects are resolved last).
struct LoadContext {
  std::string file;
  std::vector<std::string> path;  // pieces: "children", "[0]", "components", "[1]", "_delay"
  std::vector<JsonError>* errors = nullptr;
  std::vector<std::function<void()>>* deferred = nullptr;
  GameObject* self = nullptr;       // the object whose component is being read
  Resources* resources = nullptr;   // for resource path checks; may be null
  bool validateOnly = false;        // read and check, do not keep objects
  // Keys of the node being read that were written elsewhere (an override in the map that
  // holds a template instance): key -> [file, JSON path of the node there]. Only the next
  // Key consults it, so a nested key of the same name is not redirected.
  const nlohmann::json* origins = nullptr;

  std::string PathText() const;
  void Error(const std::string& message);
  bool HasErrors() const { return errors && !errors->empty(); }

  // Pushes one path piece for the life of the scope; a key with an origin moves the file and
  // path to where it was written.
  class Scope {
   public:
    Scope(LoadContext& ctx, std::string piece);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LoadContext& _ctx;
    const nlohmann::json* _origins;
    std::optional<std::pair<std::string, std::vector<std::string>>> _before;  // file and path before a move
  };
  Scope Key(const std::string& key) { return Scope(*this, key); }
  Scope Index(std::size_t i) { return Scope(*this, "[" + std::to_string(i) + "]"); }
};

}  // namespace rb
