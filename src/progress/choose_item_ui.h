#pragma once
// ChooseItemUI: one gun's card in the gun choice list. It shows the gun's icon, a lock
// while the gun is locked (the card then takes no presses) and, once unlocked, a mark lit
// white for the gun chosen for its slot and black otherwise. Pressing it chooses the gun.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "weapons/gun_type_id.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class ChooseItemUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<GunTypeID> gunID;
  engine::Ref<engine::GameObject> unlockBtn;  ///< shown while the gun is locked
  engine::Ref<engine::Image> pick;            ///< the chosen mark

  /// The gun becomes its slot's choice, carried from now on and shown by the chooser.
  void SetGun();
  /// The shop, as the home menu opens it.
  void OpenShop();

  void Awake() override;
  void Update() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  engine::Ref<engine::Button> ownerButton;
};

}  // namespace evacgame
