#pragma once

#include <functional>
#include <string>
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

  std::string PathText() const;
  void Error(const std::string& message);
  bool HasErrors() const { return errors && !errors->empty(); }

  // Pushes one path piece for the life of the scope.
  class Scope {
   public:
    Scope(LoadContext& ctx, std::string piece) : _ctx(ctx) { _ctx.path.push_back(std::move(piece)); }
    ~Scope() { _ctx.path.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LoadContext& _ctx;
  };
  Scope Key(const std::string& key) { return Scope(*this, key); }
  Scope Index(std::size_t i) { return Scope(*this, "[" + std::to_string(i) + "]"); }
};

}  // namespace rb
