/*
 * Throws the grenade each time it is switched on and watches its height until it has dropped far
 * enough to blow. The blast hurts what the cast finds, plays its sound, spawns the optional effect
 * and switches the object off, which also ends the height checks until the next throw.
 */
#include "weapons/grenade.h"

#include <cmath>

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/pool/object_pool.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame {

// Taking the absolute value first makes repeated calls harmless: facing right turns both 5 and -5
// into 5.
void Grenade::SetDirection(bool isFacingRight) { force.x = isFacingRight ? std::fabs(force.x) : -std::fabs(force.x); }

void Grenade::Awake() {
  rig = GetComponent<engine::Rigidbody2D>();
  if (!rig) engine::Log::Error("Grenade '" + gameObject()->name() + "': no rigid body to throw");
}

void Grenade::OnEnable() {
  // Taken anew at each switching on, since a re-used grenade may start at another height.
  beginY = transform()->position().y;
  if (engine::Rigidbody2D* body = rig.Get()) {
    body->SetVelocity(force);
    body->AddTorque(torqueForce, engine::ForceMode2D::Force);
  }
}

void Grenade::Update() {
  // With an offset of -1, a throw from height 4 goes off below 3; the climb and the first part of
  // the fall pass through here.
  if (transform()->position().y >= beginY + offsetBlowY) return;
  Blow();
}

void Grenade::Blow() {
  const engine::Vec2 here = transform()->position().xy();
  // A cast that does not travel lists every collider in reach with a contact point; an
  // object with two colliders in reach is listed, and hurt, twice.
  engine::Physics2D::CircleCastNonAlloc(here, radius, {0.0f, 0.0f}, hits, 0.0f, targetLayer);
  for (const engine::RaycastHit2D& hit : hits) {
    // Looks only on the collider's own object, so a target whose component sits on a parent is not
    // hurt through a child's collider.
    if (auto* target = hit.collider->gameObject()->GetComponent<ICanTakeDamage>()) {
      target->TakeDamage(damage, {0.0f, 0.0f}, hit.point, gameObject());
    }
  }
  SoundManager::PlaySfx(sound);
  if (blowFX) engine::ObjectPool::Current().Spawn(*blowFX.get(), transform()->position());
  gameObject()->SetActive(false);
}

void Grenade::Fields(engine::FieldVisitor& v) {
  v("damage", damage);
  v("radius", radius);
  v("targetLayer", targetLayer);
  v("sound", sound);
  v("force", force);
  v("torqueForce", torqueForce);
  v("offsetBlowY", offsetBlowY);
  v("blowFX", blowFX);
  v("rig", rig);
  v("beginY", beginY);
}

}  // namespace evacgame
