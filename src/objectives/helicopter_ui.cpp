#include "objectives/helicopter_ui.h"

#include <cmath>

#include "core/game_manager.h"
#include "objectives/hellicopter_finish_point.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"

namespace evacgame {

namespace {
/// Within this many units of the view's centre the helicopter is in sight: no arrow.
constexpr float kInSight = 5.0f;

// Once the level is lost or won there is no way to go: an arrow left up would sit over the
// result.
bool LevelIsOver() {
  const GameManager* hub = GameManager::Instance();
  return hub && (hub->State == GameState::GameOver || hub->State == GameState::Success);
}
}  // namespace

void HelicopterUI::Update() {
  const HellicopterFinishPoint* helicopter = HellicopterFinishPoint::Instance();
  const engine::Camera* eye = engine::Camera::main();
  const engine::Behaviour* soldier = GameManager::RegisteredPlayer();
  if (!helicopter || !helicopter->isShowing || !eye || !soldier || LevelIsOver()) return Point(false, false);
  const float heliX = helicopter->transform()->position().x;
  if (std::fabs(heliX - eye->transform()->position().x) <= kInSight) return Point(false, false);
  const float soldierX = soldier->transform()->position().x;
  Point(heliX < soldierX, soldierX < heliX);
}

void HelicopterUI::Point(bool left, bool right) {
  engine::SetActiveIfSet(helicopterLeft, left);
  engine::SetActiveIfSet(helicopterRight, right);
}

void HelicopterUI::Fields(engine::FieldVisitor& v) {
  v("helicopterLeft", helicopterLeft);
  v("helicopterRight", helicopterRight);
}

}  // namespace evacgame
