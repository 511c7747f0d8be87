#include "frontend/level.h"

#include <string>

#include "frontend/main_menu_home_scene.h"
#include "frontend/map_controller_ui.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "progress/global_value.h"

namespace evacgame {

bool Level::IsNext() const {
  // Compared as wide numbers: a passed count at the top of the range opens every level.
  return static_cast<long long>(level) == static_cast<long long>(GlobalValue::LevelPass()) + 1;
}

// Return is bound as soon as the map is shown, before its first frame is painted: the keys'
// focus settles on the control bound to Return of a panel that opens, so it starts on the
// level to play and not on the first one of the page.
void Level::Awake() {
  if (engine::Button* button = gameObject()->GetComponent<engine::Button>(); button && IsNext()) {
    button->shortcutKey = "Return";
  }
}

void Level::Start() {
  const int passed = GlobalValue::LevelPass();
  const bool unlocked = isUnlock || static_cast<long long>(level) <= static_cast<long long>(passed) + 1;
  engine::SetActiveIfSet(lockContainer, false);
  engine::SetActiveIfSet(openingContainer, false);
  engine::SetActiveIfSet(passedContainer, false);
  if (engine::Text* number = numberTxt.Get()) number->SetText(std::to_string(level));
  if (!unlocked) {
    engine::SetActiveIfSet(lockContainer, true);
  } else if (IsNext()) {
    engine::SetActiveIfSet(openingContainer, true);
    if (MapControllerUI* map = gameObject()->GetComponentInParent<MapControllerUI>()) map->SetCurrentWorld(world);
  } else {
    engine::SetActiveIfSet(passedContainer, true);
    ShowStars();
  }
  if (engine::Button* button = gameObject()->GetComponent<engine::Button>()) button->interactable = unlocked;
}

void Level::ShowStars() const {
  const int earned = GlobalValue::LevelStar(level);
  for (size_t i = 0; i < stars.size(); ++i) {
    if (engine::Image* star = stars[i].Get()) star->sprite = static_cast<int>(i) < earned ? starOn : starOff;
  }
}

void Level::Play() {
  GlobalValue::levelPlaying = level;
  SoundManager::Click();
  MainMenuHomeScene* home = MainMenuHomeScene::Instance();
  if (!home) {
    engine::Log::Error("Level " + std::to_string(level) + ": there is no home menu in the scene");
    return;
  }
  // A home scene without a gun choice goes straight into the level.
  if (home->ChooseWeapon.Get()) {
    home->ShowChooseWeapon(true);
  } else {
    home->LoadScene();
  }
}

void Level::Fields(engine::FieldVisitor& v) {
  v("world", world);
  v("level", level);
  v("isUnlock", isUnlock);
  v("numberTxt", numberTxt);
  v("lockContainer", lockContainer);
  v("openingContainer", openingContainer);
  v("passedContainer", passedContainer);
  v("stars", stars);
  v("starOn", starOn);
  v("starOff", starOff);
}

}  // namespace evacgame
