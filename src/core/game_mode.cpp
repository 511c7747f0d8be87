#include "core/game_mode.h"

#include <limits>
#include <string>
#include <utility>

#include "frontend/fps_display.h"
#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/overlay.h"
#include "platform/ui/ui_service.h"
#include "progress/global_value.h"

namespace evacgame {

namespace {
engine::Ref<GameMode> instance;

constexpr float kSmoothing = 0.1f;
constexpr int kUnlockLevelPass = 999;
constexpr int kUnlockAllLevelPass = 999999;
constexpr int kCheatCoins = 999999;
int SaturatingAdd(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}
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
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kSmoothing;
  DeveloperShortcuts();
}

void GameMode::DeveloperShortcuts() {
  const engine::InputSystem& input = engine::InputSystem::Current();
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
    GlobalValue::SavedCoins(SaturatingAdd(GlobalValue::SavedCoins(), kCheatCoins));
  }
  if (input.GetKeyDown(engine::KeyCode::A)) GlobalValue::LevelPass(kUnlockAllLevelPass);
}

void GameMode::ResetDATA() {
  engine::PlayerPrefs::DeleteAll();
  engine::SceneManager::LoadScene(0);
}

void GameMode::LateUpdate() {
  engine::UiService* ui = engine::UiService::Find();
  if (!showInfor || !ui) return;
  for (const engine::DrawText& label : OverlayLabels(ui->screenWidth(), ui->screenHeight())) {
    engine::Overlay::Label(label.box, label.text, label.size, label.color, label.align);
  }
}

// The same two labels as the frame-rate display draws.
std::vector<engine::DrawText> GameMode::OverlayLabels(int screenWidth, int screenHeight) const {
  return FPSDisplay::OverlayLabels(deltaTime, screenWidth, screenHeight);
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
