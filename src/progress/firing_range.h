#pragma once
// FiringRange: the range scene, where a gun from the shop is tried before it is bought or
// upgraded. It puts the gun on trial (RangeTrial) in the soldier's hands at its stored
// upgrade, keeps it loaded, begins play at once and writes what the gun does: its damage
// per pellet, its rated rate of fire, and the shots and damage per second measured over
// the last seconds. Its back button leads to the home menu, which opens the shop on the
// gun's card. Leaving the scene gives the soldier his chosen guns back (the hub does that).
#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/shot_meter.h"

namespace evacgame {

class GunTypeID;

class FiringRange : public engine::Behaviour {
 public:
  /// The range of the open scene; nullptr elsewhere.
  static FiringRange* Instance();

  engine::Ref<engine::Text> gunNameTxt;
  engine::Ref<engine::Text> levelTxt;     ///< "等级 2/5": the stored step of the gun's steps
  engine::Ref<engine::Text> damageTxt;    ///< the lowest and highest damage of one pellet
  engine::Ref<engine::Text> rateTxt;      ///< shots per second the gun allows
  engine::Ref<engine::Text> measuredTxt;  ///< shots per second fired lately
  engine::Ref<engine::Text> dpsTxt;       ///< damage per second dealt to the targets lately
  engine::Ref<engine::Image> gunIcon;

  /// Back to the home menu, where the shop opens on the card of the gun tried.
  void Back();
  /// A target took a hit of that damage.
  void AddHit(float damage);

  /// The measured figures, per second of the last two seconds.
  double ShotsPerSecond();
  double DamagePerSecond();

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  void PutTrialGunInHand() const;
  /// Counts what the gun used since the last frame as shots and fills it again.
  void Refill(GunTypeID& gun);
  void ShowGun(const GunTypeID& gun) const;
  void ShowFigures();

  ShotMeter shots{2.0};
  ShotMeter damage{2.0};
};

}  // namespace evacgame
