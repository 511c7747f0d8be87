#pragma once
// TutorialStep: one lesson of the tutorial, kept with the scene content: what the player
// has to do, the line that asks for it and the keys and pad buttons that do it, what points
// at the on-screen control, and the enemies sent in when the lesson begins (none when the
// wave has no groups).
#include <cstdint>
#include <string>

#include "objectives/enemy_wave.h"
#include "platform/object/ref.h"

namespace engine {
class FieldVisitor;
class GameObject;
}  // namespace engine

namespace evacgame {

/// What finishes a step: walking moveDistance from where the step began, spending a round,
/// hurting an enemy with a melee strike, throwing a grenade, boarding the helicopter.
enum class TutorialAction : int32_t { MOVE = 0, SHOOT = 1, MELEE = 2, GRENADE = 3, BOARD = 4 };

struct TutorialStep {
  TutorialAction action = TutorialAction::MOVE;
  std::string hint;
  std::string keys;                         ///< the same control on a keyboard and a gamepad
  engine::Ref<engine::GameObject> pointer;  ///< shown while the step runs; optional
  EnemyWave enemyWave;

  void Fields(engine::FieldVisitor& v);
};

}  // namespace evacgame
