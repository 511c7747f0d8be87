#pragma once
// AffectZoneManager: one per level with affect zones. A zone button asks it to arm a kind;
// it shows every candidate zone of the level and waits for the user to tap one. The tapped
// zone strikes, the others go dark, and the button's cool-down starts. While a pick is
// awaited or a zone works, every zone button stays unusable. A pick cannot be cancelled.
#include <vector>

#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "weapons/affect_zone.h"
#include "weapons/affect_zone_button.h"
#include "weapons/affect_zone_type.h"

namespace evacgame {

class AffectZoneManager : public engine::Behaviour {
 public:
  /// The manager of the running level; nullptr in a level without one.
  static AffectZoneManager* Instance();

  std::vector<engine::Ref<AffectZone>> affectZoneList;  ///< the level's candidate zones
  bool isChecking = false;                              ///< waiting for the user to tap a zone
  bool isAffectZoneWorking = false;                     ///< a picked zone is striking

  /// Shows the candidates for the button's kind; ignored while a pick is awaited.
  void ActiveZone(AffectZoneType type, AffectZoneButton* pickedBtn);
  /// The working zone has ended.
  void FinishAffect() { isAffectZoneWorking = false; }
  /// Picks the zone under a world point, as a tap does; false when no zone is there.
  bool PickAt(engine::Vec2 worldPoint);

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  void ShowZones(bool shown);

  AffectZoneType affectType = AffectZoneType::Lighting;
  engine::Ref<AffectZoneButton> pickedBtn;
};

}  // namespace evacgame
