/*
 * Presents the result in one coroutine started by Start: sound, stars, a short wait, then the
 * buttons. The stars are read from the hub once, so levelStarGot must be final before the panel
 * first starts.
 */
#include "core/menu_victory.h"

#include "core/game_manager.h"
#include "core/level_wave.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "progress/global_value.h"

namespace evacgame {

namespace {
constexpr float kButtonsDelay = 0.5f;
}  // namespace

// Hides the buttons before Present runs, so that none can be pressed during the wait.
void Menu_Victory::Awake() {
  engine::SetActiveIfSet(Menu, false);
  engine::SetActiveIfSet(Restart, false);
  engine::SetActiveIfSet(Next, false);
}

void Menu_Victory::Start() { StartCoroutine(Present()); }

engine::Routine Menu_Victory::Present() {
  if (SoundManager* sound = SoundManager::Instance()) SoundManager::PlaySfx(sound->soundVictoryPanel);
  if (GameManager* hub = GameManager::Instance()) {
    GlobalValue::LevelStar(GlobalValue::levelPlaying, hub->levelStarGot);
    ShowStars(hub->levelStarGot);
  } else {
    // Nothing is saved and the star pictures stay as they are, but the buttons still appear, so
    // the player can leave.
    engine::Log::Error("Menu_Victory: there is no GameManager in the scene to give the level's stars");
  }
  co_await engine::Seconds(kButtonsDelay);
  engine::SetActiveIfSet(Menu, true);
  engine::SetActiveIfSet(Restart, true);
  engine::SetActiveIfSet(Next, LevelWave::Instance() != nullptr);
}

void Menu_Victory::ShowStars(int got) const {
  for (size_t i = 0; i < stars.size(); ++i) {
    // With got at 2 and three pictures, indexes 0 and 1 are full and 2 is empty.
    if (engine::Image* star = stars[i].Get()) star->sprite = static_cast<int>(i) < got ? starFull : starEmpty;
  }
}

void Menu_Victory::Fields(engine::FieldVisitor& v) {
  v("Menu", Menu);
  v("Restart", Restart);
  v("Next", Next);
  v("stars", stars);
  v("starFull", starFull);
  v("starEmpty", starEmpty);
}

}  // namespace evacgame
