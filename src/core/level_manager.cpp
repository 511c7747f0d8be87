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
// The helicopter's content name: the level loader knows it by name, not by its class.
constexpr const char* kHelicopterType = "HellicopterFinishPoint";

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
  const engine::GameObject* placed = engine::Instantiate(levelTemplate.get(), engine::Vec3{0.0f, 0.0f, 0.0f});
  if (placed) ReportHelicopters(*placed, name);
}

// Only the helicopter wins a level, and with two the first reached ends it while the other
// one's countdown and salvo act on their own. (A level with none is given one by its
// mission manager, which says so.)
void LevelManager::ReportHelicopters(const engine::GameObject& level, const std::string& name) {
  const engine::ComponentRegistry& registry = engine::Content::Current().registry();
  int helicopters = 0;
  for (const engine::Component* component : level.GetComponentsInChildren<engine::Component>(true)) {
    helicopters += registry.NameOf(*component) == kHelicopterType ? 1 : 0;
  }
  if (helicopters > 1) {
    engine::Log::Error(name + " has " + std::to_string(helicopters) + " helicopters (" + kHelicopterType +
                       "); a level ends at one");
  }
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
