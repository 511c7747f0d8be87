#pragma once
// GunManager: the single owner of the gun catalogue (listGun), of the guns the soldier
// carries into a level (listGunPicked) and of which carried gun is in hand. It survives
// scene changes; every scene may hold one so that any scene can be opened first, and a
// later copy destroys itself. The gun records are its children and live as long as it.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "weapons/gun_type_id.h"

namespace evacgame {

class GunManager : public engine::Behaviour {
 public:
  /// The live manager; nullptr before the first one is created.
  static GunManager* Instance();

  /// The whole catalogue, in content order.
  std::vector<engine::Ref<GunTypeID>> listGun;
  /// The carried guns, in catalogue order; AddGun may add a gun twice.
  std::vector<engine::Ref<GunTypeID>> listGunPicked;

  /// Appends the gun to the carried guns; pickImmediately has no effect.
  void AddGun(GunTypeID* gunID, bool pickImmediately = false);
  /// Removes the gun's first entry from the carried guns.
  void RemoveGun(GunTypeID* gunID);
  /// Adds to every carried gun's stock, each capped at its maxBullet.
  void AddBullet(int amount);
  /// Fills every carried gun's stock.
  void ResetGunBullet();
  /// Carries the guns chosen for the slots (GlobalValue::isPicked), with the first in hand
  /// (the first catalogue gun when none is chosen); the whole catalogue when the level
  /// scene was opened without the settings object.
  void ResetPlayerCarryGun();
  /// The gun in hand; nullptr (logged) when no gun is carried at that position.
  GunTypeID* getGunID() const;
  /// The next carried gun, wrapping round, goes to the soldier; the swap sound plays.
  void NextGun();
  /// Switches to the carried gun with that gunID unless one with that gunID is in hand.
  void NextGun(GunTypeID* gunID);
  /// A gun picked up in the level: carried from now on (or refilled) and taken in hand full.
  void SetNewGunDuringGameplay(GunTypeID* gunID);

  void Awake() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  /// The carried gun at currentPos, or nullptr.
  GunTypeID* GunInHand() const;
  void AddCarriedGuns();
  /// The hub's soldier takes the gun, then the swap sound plays (the soldier plays its own too).
  void GiveToPlayer(GunTypeID* gun);

  int currentPos = 0;  ///< index of the gun in hand in listGunPicked
};

}  // namespace evacgame
