#pragma once
// Rigidbody2D: makes its object move under the physics world's fixed step, carrying the
// colliders on its object and below it (down to the next Rigidbody2D).
//
// Units: world units, seconds, kilograms; angular velocity in degrees per second, torque in
// kg·units²/s² (its angular acceleration is torque / inertia in radians per second²).
// Dynamic bodies feel gravity (Physics2D::gravity x gravityScale), forces and impulses, and
// stop at solid colliders that are not dynamic; they pass through each other. Kinematic
// bodies follow their velocities only; static ones never move. Each step reads the
// transform first, so a body moved by code goes on from where it was put.
#include <cstdint>
#include <vector>

#include "platform/math/vec2.h"
#include "platform/object/component.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

/// Content stores the number: 0 dynamic (the default), 1 kinematic, 2 static.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

/// Force: applied through the next fixed step. Impulse: changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  /// Becoming static also stops the body.
  void SetBodyType(RigidbodyType2D type);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale) { gravityScale_ = scale; }
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(float degreesPerSecond);

  /// The set mass, or else the solid colliders' area at density 1 (1 for a body without
  /// area).
  float mass() const;
  /// A positive mass replaces the one from the colliders; 0 goes back to it.
  void SetMass(float mass);
  /// About the centre of mass; 0 when the colliders have no area (torque then does nothing).
  float inertia() const;
  Vec2 worldCenterOfMass() const;

  /// World axes, at the centre of mass. Only dynamic bodies respond.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  void Fields(FieldVisitor& visitor) override;

 protected:
  void OnActiveChanged() override;

 private:
  friend class PhysicsWorld;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 0.0f;
  float gravityScale_ = 1.0f;
  Vec2 velocity_;
  float angularVelocity_ = 0.0f;

  // Accumulated until the next step.
  Vec2 force_;
  float torque_ = 0.0f;

  // Kept by the physics world while registered.
  PhysicsWorld* world_ = nullptr;
  std::vector<Collider2D*> colliders_;
  int64_t key_ = -1;
};

}  // namespace engine
