#pragma once

namespace rb {

// Registers the world menu and level select components with the component registry.
void RegisterMenuComponents();

}  // namespace rb
