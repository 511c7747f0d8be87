/*
 * Ties each concrete physics component class to a string name in the registry the caller passes
 * in, keeping no state here.
 */
#include "platform/physics/physics_components.h"

#include "platform/content/component_registry.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  // The names are literals, separate from the template arguments, so renaming a class in code
  // leaves its content name unchanged.
  registry.Register<BoxCollider2D>("BoxCollider2D");
  registry.Register<CircleCollider2D>("CircleCollider2D");
  registry.Register<PolygonCollider2D>("PolygonCollider2D");
  registry.Register<EdgeCollider2D>("EdgeCollider2D");
  registry.Register<Rigidbody2D>("Rigidbody2D");
}

}  // namespace engine
