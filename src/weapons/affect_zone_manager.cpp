/*
 * ActiveZone remembers the kind and the button and shows the candidates; Update then waits for a
 * press and passes its world point to PickAt, which arms the zone. isChecking covers the time from
 * the button to the pick, and isAffectZoneWorking the time from the pick until the zone's StopZone
 * calls FinishAffect.
 */
#include "weapons/affect_zone_manager.h"

#include <optional>

#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/math/vec3.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "weapons/affect_zone.h"
#include "weapons/affect_zone_button.h"

namespace evacgame {

namespace {
engine::Ref<AffectZoneManager> instance;
constexpr float kTapRadius = 0.01f;

/// Where a press began this frame, in screen pixels: the first touch, else the left button.
std::optional<engine::Vec2> PressBegun() {
  const engine::InputSystem& input = engine::InputSystem::Current();
  // The loop ends on its first turn, so later fingers are ignored. A first touch that is not just
  // beginning falls through to the mouse button.
  for (const engine::Touch& touch : input.touches()) {
    if (touch.phase == engine::Touch::Phase::Began) return touch.position;
    break;
  }
  if (input.GetMouseButtonDown(0)) return input.mousePosition();
  return std::nullopt;
}
}  // namespace

AffectZoneManager* AffectZoneManager::Instance() { return instance.Get(); }

void AffectZoneManager::Awake() { instance = this; }

void AffectZoneManager::Start() { ShowZones(false); }

void AffectZoneManager::ShowZones(bool shown) {
  for (const engine::Ref<AffectZone>& zone : affectZoneList) {
    if (AffectZone* candidate = zone.Get()) candidate->gameObject()->SetActive(shown);
  }
}

void AffectZoneManager::ActiveZone(AffectZoneType type, AffectZoneButton* button) {
  if (isChecking) return;
  pickedBtn = button;
  affectType = type;
  isChecking = true;
  ShowZones(true);
}

void AffectZoneManager::Update() {
  if (!isChecking) return;
  const std::optional<engine::Vec2> press = PressBegun();
  if (!press) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  PickAt(camera->ScreenToWorldPoint(engine::Vec3{press->x, press->y, 0.0f}).xy());
}

bool AffectZoneManager::PickAt(engine::Vec2 worldPoint) {
  if (!isChecking) return false;
  const engine::Collider2D* hit = engine::Physics2D::OverlapCircle(worldPoint, kTapRadius);
  AffectZone* picked = hit ? hit->gameObject()->GetComponent<AffectZone>() : nullptr;
  // A press that misses leaves isChecking on, so the candidates stay shown and the next press is
  // tried.
  if (!picked) return false;
  // All zones go off before the picked one comes back on, which empties its enemy list through
  // OnEnable. Active has to follow, as OnDisable would stop its routines.
  ShowZones(false);
  picked->gameObject()->SetActive(true);
  picked->Active(affectType);
  if (AffectZoneButton* button = pickedBtn.Get()) button->StartCountingDown();
  isChecking = false;
  isAffectZoneWorking = true;
  return true;
}

void AffectZoneManager::Fields(engine::FieldVisitor& v) {
  v("affectZoneList", affectZoneList);
  v("isChecking", isChecking);
  v("isAffectZoneWorking", isAffectZoneWorking);
}

}  // namespace evacgame
