#include "core/level_manager.h"

#include <string>

#include "core/game_mode.h"
#include "core/level_wave.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "progress/global_value.h"

namespace evacgame {

namespace {
engine::Ref<LevelManager> instance;

bool ActiveInTree(const engine::GameObject& object) {
  for (const engine::Transform* t = object.transform(); t; t = t->parent()) {
    if (!t->gameObject()->activeSelf()) return false;
  }
  return true;
}
}  // namespace

LevelManager* LevelManager::Instance() { return instance.Get(); }

void LevelManager::Awake() {
  instance = this;
  if (SceneHoldsLevel()) {
    engine::Log::Error("Notice: There are a Level on this scene!");
    return;
  }
  const int level = ChosenLevel();
  const std::string name = "Level " + std::to_string(level);
  auto levelTemplate = engine::Content::Current().resources().LoadTemplate("Levels/" + name);
  if (!levelTemplate) {
    engine::Log::Error("NO LEVEL IN RESOURCE: " + name);
    return;
  }
  engine::Instantiate(levelTemplate.get(), engine::Vec3{0.0f, 0.0f, 0.0f});
}

bool LevelManager::SceneHoldsLevel() {
  for (const auto& object : engine::World::Current().objects()) {
    if (!object->IsDestroying() && ActiveInTree(*object) && object->GetComponent<LevelWave>()) return true;
  }
  return false;
}

int LevelManager::ChosenLevel() const {
  if (GameMode::Instance()) return GlobalValue::levelPlaying;
  engine::Log::Error("PLAY GAME CORRECTLY FROM THE LOGO SCENE");
  return testLevelMap;
}

void LevelManager::Fields(engine::FieldVisitor& v) { v("testLevelMap", testLevelMap); }

}  // namespace evacgame
