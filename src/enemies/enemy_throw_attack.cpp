#include "enemies/enemy_throw_attack.h"

#include <string>

#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/math/vec2.h"
#include "platform/object/game_object.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "weapons/projectile.h"

namespace evacgame {

bool EnemyThrowAttack::AllowAction() const { return engine::Time::HasElapsedMoreThan(lastShoot, throwRate); }

bool EnemyThrowAttack::CheckPlayer() const {
  const engine::Vec2 centre = (checkPoint ? checkPoint.Get() : transform())->position().xy();
  return engine::Physics2D::OverlapCircle(centre, radiusDetectPlayer, targetPlayer) != nullptr;
}

void EnemyThrowAttack::Action() {
  if (grenade) lastShoot = engine::Time::time();
}

void EnemyThrowAttack::Throw(bool isFacingRight) {
  if (!grenade) return;
  const engine::Vec3 start = (throwPosition ? throwPosition.Get() : transform())->position();
  // Made switched off, so that a copy that cannot be thrown is taken back before any of its
  // hooks run.
  engine::GameObject* thrown =
      engine::Content::Current().Instantiate(*grenade.get(), start, engine::Quaternion::Identity(), nullptr, false);
  if (!thrown) return;
  auto* projectile = thrown->GetComponent<Projectile>();
  auto* body = thrown->GetComponent<engine::Rigidbody2D>();
  if (!projectile || !body) {
    const char* missing = !projectile && !body ? "neither a Projectile nor a Rigidbody2D"
                          : !projectile        ? "no Projectile"
                                               : "no Rigidbody2D";
    engine::Log::Error("EnemyThrowAttack '" + name() + "': the thrown template '" + grenade.path() + "' has " +
                       missing + " on its root; nothing is thrown");
    engine::Destroy(thrown);
    return;
  }
  projectile->SetNewDamage(damage);
  const float angle = isFacingRight ? angleThrow : kAngleFacingLeft;
  thrown->transform()->SetEulerAngles({0.0f, 0.0f, angle});
  thrown->SetActive(true);
  // The push is given in world axes along the turned right axis. Handed to the body in its
  // own frame instead, it would be turned by the angle a second time and fly at twice it.
  const engine::Vec2 right = thrown->transform()->right().xy();
  body->AddForce(right * engine::Random::Range(throwForceMin, throwForceMax));
  body->AddTorque(right.x * addTorque);
}

void EnemyThrowAttack::Fields(engine::FieldVisitor& v) {
  v("angleThrow", angleThrow);
  v("throwForceMin", throwForceMin);
  v("throwForceMax", throwForceMax);
  v("addTorque", addTorque);
  v("throwRate", throwRate);
  v("damage", damage);
  v("throwPosition", throwPosition);
  v("_Grenade", grenade);
  v("soundAttack", soundAttack);
  v("lastShoot", lastShoot);
  v("targetPlayer", targetPlayer);
  v("checkPoint", checkPoint);
  v("radiusDetectPlayer", radiusDetectPlayer);
  v("isAttacking", isAttacking);
}

}  // namespace evacgame
