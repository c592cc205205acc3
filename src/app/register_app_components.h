#pragma once

namespace rb {

// Registers the component types of the program itself (the sandbox); idempotent.
void RegisterAppComponents();

}  // namespace rb
