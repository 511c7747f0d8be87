#pragma once
// The small value types of the gun catalogue: carry slots, trigger behaviour and upgrade
// steps. The enumerations are stored and written in content as their numbers.
#include "platform/content/field_visitor.h"

namespace evacgame {

/// The carry slot of a gun. A level starts with at most one chosen gun per slot; guns
/// picked up during play are carried whatever their slot.
enum class GUNTYPE { typeA = 0, typeB = 1 };

/// SingleShoot fires once per press of "Shoot", AutoShoot fires while it is held.
enum class ShootingMethob { SingleShoot = 0, AutoShoot = 1 };

/// One step of a gun's upgrade path; step 0 is the gun's base damage.
struct UpgradeStep {
  int price = 0;   ///< coins for reaching this step
  int damage = 0;  ///< the gun's damage at this step

  void Fields(engine::FieldVisitor& v) {
    v("price", price);
    v("damage", damage);
  }
};

}  // namespace evacgame
