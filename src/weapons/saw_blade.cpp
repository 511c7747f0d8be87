/*
 * Turns a lasting trigger overlap into spaced cuts. Each stay callback runs a chain of tests, from
 * layer mask to foot height to damageable component, and the cool-down comes last because passing
 * it also records the cut. The list of recent cuts is what carries over between callbacks.
 */
#include "weapons/saw_blade.h"

#include <algorithm>
#include <cmath>

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/pool/object_pool.h"
#include "platform/time/time.h"
#include "weapons/i_can_take_damage.h"

namespace evacgame {

void SawBlade::OnTriggerStay2D(engine::Collider2D* other) {
  engine::GameObject* target = other->gameObject();
  if ((targetLayer & (1 << target->layer())) == 0 || !StandsAtFoot(*target)) return;
  auto* victim = target->GetComponent<ICanTakeDamage>();
  if (!victim || !TakeTurn(*target)) return;
  const engine::Vec2 edge = EdgeToward(*target);
  victim->TakeDamage(damage, {0.0f, 0.0f}, edge, gameObject());
  SoundManager::PlaySfx(hitSound);
  if (hitFX) engine::ObjectPool::Current().Spawn(*hitFX.get(), engine::Vec3(edge));
}

bool SawBlade::StandsAtFoot(const engine::GameObject& target) const {
  const float foot = transform()->position().y - footOffset;
  // With the hub at y 2.0 and the default offsets, the foot is at 1.45, so targets standing from
  // about 1.10 to 1.80 are cut.
  return std::fabs(target.transform()->position().y - foot) <= depthReach;
}

bool SawBlade::TakeTurn(engine::GameObject& target) {
  // Expired cuts and vanished targets go first, so a match found below is still cooling down.
  std::erase_if(recentCuts,
                [this](const Cut& cut) { return !cut.target || engine::Time::HasElapsed(cut.stamp, hitCoolDown); });
  const bool waiting =
      std::any_of(recentCuts.begin(), recentCuts.end(), [&target](const Cut& cut) { return cut.target == &target; });
  if (waiting) return false;
  recentCuts.push_back({engine::Ref<engine::GameObject>(&target), engine::Time::time()});
  return true;
}

// The point lies on a circle of radius footOffset round the hub, on the target's side.
engine::Vec2 SawBlade::EdgeToward(const engine::GameObject& target) const {
  const engine::Vec2 hub = transform()->position().xy();
  return hub + (target.transform()->position().xy() - hub).Normalized() * footOffset;
}

void SawBlade::Fields(engine::FieldVisitor& v) {
  v("damage", damage);
  v("hitCoolDown", hitCoolDown);
  v("footOffset", footOffset);
  v("depthReach", depthReach);
  v("targetLayer", targetLayer);
  v("hitFX", hitFX);
  v("hitSound", hitSound);
}

}  // namespace evacgame
