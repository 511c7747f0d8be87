#pragma once
// Registers the physics components under their content names: BoxCollider2D,
// CircleCollider2D, PolygonCollider2D, EdgeCollider2D and Rigidbody2D.

namespace engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
