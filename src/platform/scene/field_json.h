#pragma once

#include <nlohmann/json.hpp>

#include "platform/scene/field_traits.h"

namespace rb {

// A field value as a JSON value, for the few units that work with the JSON library itself.
template <typename T>
nlohmann::json ToJson(const T& value) {
  nlohmann::json j;
  FieldTraits<T>::Write(value, j);
  return j;
}

}  // namespace rb
