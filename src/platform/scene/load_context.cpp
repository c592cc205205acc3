#include "platform/scene/load_context.h"

namespace rb {

std::string LoadContext::PathText() const {
  std::string text;
  for (const auto& piece : path) {
    if (!text.empty() && piece.front() != '[') text += '.';
    text += piece;
  }
  return text.empty() ? "(root)" : text;
}

void LoadContext::Error(const std::string& message) {
  if (errors) errors->push_back(JsonError{file, PathText(), message});
}

}  // namespace rb
