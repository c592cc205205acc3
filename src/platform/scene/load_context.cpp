/*
 * Tracks where a loader is in its JSON so that errors can name a file and path. A Scope changes
 * the shared context and its destructor puts it back, so scopes must end in the reverse order of
 * their creation.
 */
#include "platform/scene/load_context.h"

#include <nlohmann/json.hpp>

namespace rb {

std::string LoadContext::PathText() const {
  std::string text;
  for (const auto& piece : path) {
    // Index pieces join without a dot: "children", "[0]", "name" becomes children[0].name.
    if (!text.empty() && (piece.empty() || piece.front() != '[')) text += '.';
    text += piece;
  }
  return text.empty() ? "(root)" : text;
}

void LoadContext::Error(const std::string& message) {
  if (errors) errors->push_back(JsonError{file, PathText(), message});
}

LoadContext::Scope::Scope(LoadContext& ctx, std::string piece) : _ctx(ctx), _origins(ctx.origins) {
  _ctx.origins = nullptr;
  if (_origins && _origins->is_object()) {
    auto origin = _origins->find(piece);
    if (origin != _origins->end() && origin->is_array() && origin->size() == 2 && (*origin)[0].is_string() &&
        (*origin)[1].is_string()) {
      _before.emplace(std::move(_ctx.file), std::move(_ctx.path));
      _ctx.file = (*origin)[0].get<std::string>();
      _ctx.path.clear();
      if (const auto& where = (*origin)[1].get_ref<const std::string&>(); !where.empty()) _ctx.path.push_back(where);
    }
  }
  // Added after any move, so an origin path of "children[0]" with the key "name" reads
  // children[0].name in the other file.
  _ctx.path.push_back(std::move(piece));
}

LoadContext::Scope::~Scope() {
  if (_before) {
    _ctx.file = std::move(_before->first);
    _ctx.path = std::move(_before->second);
  } else {
    _ctx.path.pop_back();
  }
  _ctx.origins = _origins;
}

}  // namespace rb
