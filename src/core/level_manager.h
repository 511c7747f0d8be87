#pragma once
// LevelManager: when the level scene is created, places one copy of the chosen level's
// content ("Levels/Level " + number) at the origin. A level scene opened without the logo
// scene (no GameMode) plays testLevelMap instead. A placed level with more than one
// helicopter is reported, naming the level.
#include <string>

#include "platform/object/behaviour.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class LevelManager : public engine::Behaviour {
 public:
  /// The live level loader.
  static LevelManager* Instance();

  int testLevelMap = 1;

  void Awake() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  /// Whether a level was placed in the scene by hand. Looks at objects not yet live too:
  /// the scene's objects come alive one by one, and a level after this loader counts.
  static bool SceneHoldsLevel();
  int ChosenLevel() const;
  /// One error line naming the level when it holds more than one helicopter.
  static void ReportHelicopters(const engine::GameObject& level, const std::string& name);
};

}  // namespace evacgame
