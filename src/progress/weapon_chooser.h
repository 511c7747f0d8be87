#pragma once
// WeaponChooser: the gun choice screen's two slot pictures and its play button. A slot
// nobody has chosen for yet gets a default: slot A the first gun of its list (locked or
// not), slot B the last unlocked gun of its list, or nothing when none is unlocked. The
// default is looked up again each time the screen is made.
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "weapons/gun_type_id.h"

namespace evacgame {

class WeaponChooser : public engine::Behaviour {
 public:
  /// The chooser of the open scene; nullptr elsewhere.
  static WeaponChooser* Instance();

  engine::Ref<engine::Image> gunTypeA;
  engine::Ref<engine::Image> gunTypeB;
  std::vector<engine::Ref<GunTypeID>> listGunA;  ///< slot A's guns, in display order
  std::vector<engine::Ref<GunTypeID>> listGunB;

  /// The picture of the gun's slot shows the gun.
  void SetGun(GunTypeID* gunID);
  /// The level scene behind the home menu's loading panel.
  void PlayGame();

  void Awake() override;
  void Update() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  /// Whether a gun of the list is its slot's choice; the last such is shown.
  static bool ShowPicked(const std::vector<engine::Ref<GunTypeID>>& list, const engine::Ref<engine::Image>& slot);
  void ChooseDefaultA();
  void ChooseDefaultB() const;

  bool hasGunA = false;
  bool hasGunB = false;
};

}  // namespace evacgame
