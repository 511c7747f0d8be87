/*
 * Keeps one settings object alive across scene changes and has it apply the frame rate, smooth the
 * frame time and answer control-key shortcuts. Awake publishes the object for Instance; each
 * Update refreshes the smoothed time, which LateUpdate then hands to the overlay when showInfor is
 * set.
 */
#include "core/game_mode.h"

#include <string>
#include <utility>

#include "frontend/fps_display.h"
#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "progress/global_value.h"

namespace evacgame {

namespace {
engine::Ref<GameMode> instance;

constexpr int kUnlockLevelPass = 999;
constexpr int kUnlockAllLevelPass = 999999;
constexpr int kCheatCoins = 999999;
}  // namespace

GameMode* GameMode::Instance() { return instance.Get(); }

void GameMode::Awake() {
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void GameMode::Start() {
  engine::DontDestroyOnLoad(gameObject());
  engine::Time::SetTargetFrameRate(setFPS);
}

void GameMode::Update() {
  // The previous result is fed back in, so the field must keep its value between frames.
  deltaTime = FPSDisplay::Smoothed(deltaTime);
  DeveloperShortcuts();
}

void GameMode::DeveloperShortcuts() {
  const engine::InputSystem& input = engine::InputSystem::Current();
  // Every shortcut below needs left Control held, so nothing past this line runs without it.
  if (!input.GetKey(engine::KeyCode::LeftControl)) return;
  if (input.GetKeyDown(engine::KeyCode::U)) {
    GlobalValue::LevelPass(kUnlockLevelPass);
    engine::SceneManager::LoadScene(0);
  }
  if (input.GetKeyDown(engine::KeyCode::R)) {
    engine::PlayerPrefs::DeleteAll();
    engine::SceneManager::LoadScene(0);
  }
  // Saturates rather than wrapping the balance round to a negative one.
  if (input.GetKeyDown(engine::KeyCode::G)) {
    GlobalValue::SavedCoins(engine::Mathf::SaturatingAdd(GlobalValue::SavedCoins(), kCheatCoins));
  }
  // Writes the pass record without loading a scene, unlike the U shortcut.
  if (input.GetKeyDown(engine::KeyCode::A)) GlobalValue::LevelPass(kUnlockAllLevelPass);
}

void GameMode::ResetDATA() {
  // Cleared before the load is requested, so the start scene reads the emptied store.
  engine::PlayerPrefs::DeleteAll();
  engine::SceneManager::LoadScene(0);
}

// The same two labels as the frame-rate display draws.
void GameMode::LateUpdate() {
  if (showInfor) FPSDisplay::DrawOverlay(deltaTime);
}

void GameMode::Fields(engine::FieldVisitor& v) {
  v("showTestOption", showTestOption);
  v("grenadePrice", grenadePrice);
  v("rocketPrice", rocketPrice);
  v("showInfor", showInfor);
  v("resolution", resolution);
  v("setFPS", setFPS);
}

}  // namespace evacgame
