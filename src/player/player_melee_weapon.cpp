/*
 * Hands each melee field to the visitor under a text key; the key is separate from the member's
 * name, so renaming one leaves the other.
 */
#include "player/player_melee_weapon.h"

#include "platform/content/field_visitor.h"

namespace evacgame {

void PlayerMeleeWeapon::Fields(engine::FieldVisitor& v) {
  v("animatorOverride", animatorOverride);
  v("damage", damage);
  v("rate", rate);
  v("radiusCheck", radiusCheck);
  v("delayToSync", delayToSync);
  v("checkPoint", checkPoint);
  v("soundSwap", soundSwap);
  v("soundAttack", soundAttack);
  v("lastAttackTime", lastAttackTime);
}

}  // namespace evacgame
