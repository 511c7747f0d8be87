/*
 * Holds a body's type, velocities and the force and torque gathered between steps. Activation
 * changes register it with a world or take it out, and while world_ is set, mass, inertia and
 * centre of mass are asked of that world. Outside a world they fall back to fixed values or the
 * object's position.
 */
#include "platform/physics/rigidbody_2d.h"

#include <string>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics/physics_world.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  // Cleared directly, because the setters already ignore a body whose type is static.
  if (type == RigidbodyType2D::Static) {
    velocity_ = {};
    angularVelocity_ = 0.0f;
  }
  if (world_) world_->RefreshBodyType(*this);
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (bodyType_ != RigidbodyType2D::Static) velocity_ = velocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (bodyType_ != RigidbodyType2D::Static) angularVelocity_ = degreesPerSecond;
}

float Rigidbody2D::mass() const {
  if (world_) return world_->MassOf(*this).mass;
  // Without a world an unset mass reads as 1, which keeps the division in AddForce away from zero.
  return mass_ > 0.0f ? mass_ : 1.0f;
}

// Zero means no mass is set; negative values and NaN fail the comparison and end there too.
void Rigidbody2D::SetMass(float mass) { mass_ = mass > 0.0f ? mass : 0.0f; }

float Rigidbody2D::inertia() const { return world_ ? world_->MassOf(*this).inertia : 0.0f; }

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return world_ ? world_->MassOf(*this).center : transform()->position().xy();
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force) {
    force_ += force;
  } else {
    // An impulse of 6 on a mass of 2 adds 3 units per second.
    velocity_ += force / mass();
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force) {
    torque_ += torque;
    return;
  }
  float i = inertia();
  // The quotient is in radians: torque 2 on inertia 4 gives 0.5, about 28.6 degrees per second.
  // Outside a world inertia is 0, so the impulse is dropped.
  if (i > 0.0f) angularVelocity_ += torque / i * Mathf::Rad2Deg;
}

void Rigidbody2D::Fields(FieldVisitor& visitor) {
  visitor("bodyType", bodyType_);
  visitor("mass", mass_);
  visitor("gravityScale", gravityScale_);
  visitor("velocity", velocity_);
  visitor("angularVelocity", angularVelocity_);
  // Checked after the visit, since the enum can hold a number read from content that names no
  // type.
  int type = static_cast<int>(bodyType_);
  if (type < 0 || type > static_cast<int>(RigidbodyType2D::Static)) {
    Log::Error("Physics: Rigidbody2D: bodyType " + std::to_string(type) +
               " is not 0 (dynamic), 1 (kinematic) or 2 (static); dynamic is used");
    bodyType_ = RigidbodyType2D::Dynamic;
  }
}

void Rigidbody2D::OnActiveChanged() {
  bool takesPart = gameObject()->activeInHierarchy() && !IsDestroying();
  if (takesPart && !world_) {
    // When no world is found the body stays unregistered, and the next activation change tries
    // again.
    if (PhysicsWorld* world = PhysicsWorld::Find(name())) world->AddBody(*this);
  } else if (!takesPart && world_) {
    world_->RemoveBody(*this);
  }
}

}  // namespace engine
