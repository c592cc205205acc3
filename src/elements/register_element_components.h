#pragma once

namespace rb {

// Registers every level element component under its class name.
void RegisterElementComponents();

}  // namespace rb
