#pragma once

namespace rb {

// Registers the physics components with the ComponentRegistry under their
// template names ("Rigidbody2D", "BoxCollider2D", ...). Call once at start-up.
void RegisterPhysicsComponents();

}  // namespace rb
