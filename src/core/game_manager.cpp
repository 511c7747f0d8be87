/*
 * Keeps a level's state and passes its events to listeners. Awake publishes the hub and empties
 * the list; StartGame gathers the listeners and begins play, and pausing, winning and losing each
 * set State before broadcasting, so a listener that reads it sees the new value. Update prunes
 * entries whose listener is gone. The static queries answer through the published hub and cope
 * with none being live.
 */
#include "core/game_manager.h"

#include <algorithm>

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "player/player_controller.h"
#include "progress/global_value.h"
#include "sdk/game_analytics.h"
#include "sdk/tarn_sdk.h"
#include "weapons/gun_manager.h"

namespace evacgame {

namespace {
engine::Ref<GameManager> instance;
constexpr int kUnlockAllLevelPass = 9999;
}  // namespace

GameManager* GameManager::Instance() { return instance.Get(); }

void GameManager::Awake() {
  instance = this;
  State = GameState::Menu;
  // Listeners registered before this point are dropped, so a call to AddListener lasts only if it
  // comes after the hub's Awake.
  listeners.clear();
}

engine::Behaviour* GameManager::RegisteredPlayer() {
  const GameManager* hub = Instance();
  return hub ? hub->Player.Get() : nullptr;
}

PlayerController* GameManager::RegisteredSoldier() {
  const GameManager* hub = Instance();
  return hub ? hub->player() : nullptr;
}

bool GameManager::IsPlaying() {
  const GameManager* hub = Instance();
  return hub && hub->State == GameState::Playing;
}

PlayerController* GameManager::player() const { return dynamic_cast<PlayerController*>(Player.Get()); }

// Listeners are matched by handle: resolving every one to compare pointers would cast each
// of them, and a crowd of enemies joining would take time growing with its square.
std::vector<engine::Ref<IListener>>::iterator GameManager::FindListener(const engine::Ref<IListener>& wanted) {
  return std::find_if(listeners.begin(), listeners.end(),
                      [&](const engine::Ref<IListener>& held) { return held.id() == wanted.id(); });
}

void GameManager::AddListener(IListener* listener) {
  engine::Ref<IListener> wanted(listener);
  if (!wanted) return;
  if (FindListener(wanted) == listeners.end()) listeners.emplace_back(std::move(wanted));
}

void GameManager::RemoveListener(IListener* listener) {
  engine::Ref<IListener> wanted(listener);
  if (!wanted) return;
  auto it = FindListener(wanted);
  if (it != listeners.end()) listeners.erase(it);
}

void GameManager::StartGame() {
  State = GameState::Playing;
  // There is no duplicate check here: a listener already added through AddListener ends up with
  // two entries, hears IPlay twice, and needs two RemoveListener calls to leave.
  for (IListener* found : engine::FindObjectsOfType<IListener>()) listeners.emplace_back(found);
  Broadcast(&IListener::IPlay);
}

void GameManager::Gamepause() {
  // A second pause must not save Pause as the state to resume: Playing, pause, pause, resume ends
  // in Playing.
  if (State != GameState::Pause) stateBeforePause = State;
  State = GameState::Pause;
  Broadcast(&IListener::IPause);
}

void GameManager::UnPause() {
  if (State == GameState::Pause) State = stateBeforePause;
  Broadcast(&IListener::IUnPause);
}

void GameManager::Victory() {
  RestoreTimeAndMuteMusic();
  State = GameState::Success;
  Tarn::GameAnalytics::LevelWin(GlobalValue::levelPlaying);
  OfferInterstitial("胜利");
  Broadcast(&IListener::ISuccess);
  // The record only rises here: winning level 3 with 7 passed leaves 7. It is written after the
  // broadcast, so ISuccess handlers still read the earlier record.
  if (GlobalValue::LevelPass() < GlobalValue::levelPlaying) GlobalValue::LevelPass(GlobalValue::levelPlaying);
}

void GameManager::GameOver() {
  RestoreTimeAndMuteMusic();
  if (State == GameState::GameOver) return;
  // Set before the broadcast, so a listener that calls GameOver again from IGameOver returns at
  // the check above instead of broadcasting anew.
  State = GameState::GameOver;
  Tarn::GameAnalytics::LevelFail(GlobalValue::levelPlaying);
  OfferInterstitial("失败");
  Broadcast(&IListener::IGameOver);
}

void GameManager::RigisterEnemy(engine::GameObject* obj) { enemyAlives.emplace_back(obj); }

void GameManager::RemoveEnemy(engine::GameObject* obj) {
  auto it = std::find(enemyAlives.begin(), enemyAlives.end(), obj);
  if (it != enemyAlives.end()) enemyAlives.erase(it);
}

// Counts the entries as they stand, without testing whether their objects still exist; an enemy
// registered twice counts twice.
int GameManager::EnemyAlive() const { return static_cast<int>(enemyAlives.size()); }

void GameManager::Update() {
  DropGoneListeners();
  DeveloperShortcuts();
}

// Every enemy and pooled projectile adds entries; without this, those of the destroyed ones
// would pile up for as long as the level runs. Dropped between broadcasts, never during one.
void GameManager::DropGoneListeners() {
  std::erase_if(listeners, [](const engine::Ref<IListener>& held) { return !held; });
}

void GameManager::OnDisable() {
  if (GunManager* guns = GunManager::Instance()) guns->ResetPlayerCarryGun();
}

void GameManager::Broadcast(void (IListener::*event)()) {
  for (size_t i = 0; i < listeners.size(); ++i) {
    // Each entry is resolved just before its call, so a listener destroyed earlier in the same
    // walk is passed over.
    if (IListener* listener = listeners[i].Get()) (listener->*event)();
  }
}

void GameManager::RestoreTimeAndMuteMusic() {
  engine::Time::SetTimeScale(1.0f);
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->PauseMusic(true);
  } else {
    engine::Log::Error("GameManager: there is no sound manager in the scene to mute the music");
  }
}

void GameManager::OfferInterstitial(const char* placement) {
  Tarn::TarnSdk& sdk = Tarn::TarnSdk::Instance();
  if (sdk.HasInters()) sdk.ShowInters(placement);
}

void GameManager::DeveloperShortcuts() {
  const engine::InputSystem& input = engine::InputSystem::Current();
  const bool control = input.GetKey(engine::KeyCode::LeftControl);
  // Control+R meets this test and the next, so the preferences are cleared before the active scene
  // reloads; R alone only reloads.
  if (control && input.GetKeyDown(engine::KeyCode::R)) engine::PlayerPrefs::DeleteAll();
  if (input.GetKeyDown(engine::KeyCode::R)) engine::SceneManager::LoadScene(engine::SceneManager::activeSceneIndex());
  if (control && input.GetKeyDown(engine::KeyCode::U)) {
    engine::PlayerPrefs::DeleteAll();
    GlobalValue::LevelPass(kUnlockAllLevelPass);
    engine::SceneManager::LoadScene(0);
  }
}

void GameManager::Fields(engine::FieldVisitor& v) {
  v("State", State);
  v("stateBeforePause", stateBeforePause);
  v("levelStarGot", levelStarGot);
  v("layerGround", layerGround);
  v("layerEnemy", layerEnemy);
  v("layerPlayer", layerPlayer);
}

}  // namespace evacgame
