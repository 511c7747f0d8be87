/*
 * Carries out an enemy's close strike in separate steps driven from outside: a cool-down test, a
 * reach test, the start of the attack, the strike and its end. The steps share lastShoot, which
 * Action stamps and AllowAction reads, and the circle around Centre, which both the reach test and
 * the strike use. The strike searches again for itself, so what it hits is decided when it lands,
 * not when the reach test passed.
 */
#include "enemies/enemy_melee_attack.h"

#include "frontend/floating_text_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/math/color.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame {

namespace {
constexpr float kStrikeReach = 1.2f;
constexpr float kSpread = 0.1f;
constexpr float kEndAttackDelay = 1.0f;
const engine::Vec2 kCritOffset{0.0f, 1.0f};
}  // namespace

engine::Transform* EnemyMeleeAttack::Centre() const { return checkPoint ? checkPoint.Get() : transform(); }

bool EnemyMeleeAttack::AllowAction() const { return engine::Time::HasElapsedMoreThan(lastShoot, meleeRate); }

// The facing is only remembered; the circle reaches equally far on both sides, so a target behind
// the enemy counts too.
bool EnemyMeleeAttack::CheckPlayer(bool facingRight) {
  isFacingRight = facingRight;
  return engine::Physics2D::OverlapCircle(Centre()->position().xy(), radiusCheck, targetLayer) != nullptr;
}

void EnemyMeleeAttack::Action() { lastShoot = engine::Time::time(); }

void EnemyMeleeAttack::Check4Hit() {
  // A cast that does not travel lists what overlaps the circle, with a contact point on each;
  // the list is kept, so a warm strike allocates nothing.
  engine::Physics2D::CircleCastNonAlloc(Centre()->position().xy(), radiusCheck * kStrikeReach, {0.0f, 0.0f}, hits, 0.0f,
                                        targetLayer);
  // A null pointer tells the target that the strike carries no effect. Otherwise it points at this
  // component's own member, not at a copy.
  const WeaponEffect* effect = hasWeaponEffect.effectType == WEAPON_EFFECT::NONE ? nullptr : &hasWeaponEffect;
  int count = 0;
  for (const engine::RaycastHit2D& hit : hits) {
    // Only targets with the damage contract add to count, so other colliders on the layer do not
    // use up the limit.
    if (count >= maxTargetPerHit) break;
    engine::GameObject* struck = hit.collider->gameObject();
    if (auto* target = struck->GetComponent<ICanTakeDamage>()) {
      // The spread is truncated to whole points before it is added. With dealDamage 20 and a draw
      // of -0.07, -1.4 becomes -1 and the strike deals 19, or 38 as a critical. Below 10 damage
      // the spread truncates to nothing.
      float damage =
          dealDamage +
          static_cast<float>(engine::Mathf::TruncateToInt(engine::Random::Range(-kSpread, kSpread) * dealDamage));
      // With criticalPercent 10, rolls of 0 to 9 pass; at 0 none does. The doubling does not
      // depend on the text manager being there.
      if (engine::Random::Range(0, 100) < criticalPercent) {
        if (FloatingTextManager* texts = FloatingTextManager::Instance()) {
          texts->ShowText("CRIT!", struck->transform()->position().xy(), kCritOffset, engine::Color::Red());
        }
        damage *= 2.0f;
      }
      target->TakeDamage(damage, {0.0f, 0.0f}, hit.point, gameObject(), BODYPART::NONE, effect, WEAPON_EFFECT::NONE);
      ++count;
    }
    if (!soundAttacks.empty()) SoundManager::PlaySfx(soundAttacks, soundAttacksVol);
  }
}

void EnemyMeleeAttack::EndCheck4Hit() {
  // Drops an end that is still pending, so a second call restarts the wait: calls at 5.0 s and 5.4
  // s end the attack once, at 6.4 s.
  CancelInvoke();
  Invoke("EndAttack", kEndAttackDelay);
}

void EnemyMeleeAttack::EndAttack() { isAttacking = false; }

// The list of hits is left out, as it holds only the result of the last strike.
void EnemyMeleeAttack::Fields(engine::FieldVisitor& v) {
  v("targetLayer", targetLayer);
  v("checkPoint", checkPoint);
  v("maxTargetPerHit", maxTargetPerHit);
  v("radiusCheck", radiusCheck);
  v("dealDamage", dealDamage);
  v("criticalPercent", criticalPercent);
  v("meleeRate", meleeRate);
  v("lastShoot", lastShoot);
  v("isAttacking", isAttacking);
  v("MeleeObj", MeleeObj);
  v("soundAttacksVol", soundAttacksVol);
  v("soundAttacks", soundAttacks);
  v("hasWeaponEffect", hasWeaponEffect);
  v("isFacingRight", isFacingRight);
}

}  // namespace evacgame
