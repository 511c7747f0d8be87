/*
 * Drives the level's panels from two sides: buttons call the public methods, while the ISuccess
 * and IGameOver events bring up the result panels. Awake sets the starting panels, then Start runs
 * the timed opening that reveals the play display. Longer sequences are coroutines; the tip is
 * faded by Update instead, and the hand hint is hidden by a delayed call. Scene changes all pass
 * through LoadScene into one loading coroutine. The global time scale is shared state: Pause reads
 * it to choose between pausing and resuming, and OnDisable resets it.
 */
#include "core/menu_manager.h"

#include <utility>

#include "core/game_manager.h"
#include "core/game_mode.h"
#include "frontend/load_progress.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "progress/global_value.h"
#include "sdk/game_analytics.h"
#include "sdk/tarn_sdk.h"

namespace evacgame {

namespace {
engine::Ref<MenuManager> instance;

constexpr float kOpeningSeconds = 1.0f;
constexpr float kResultDelay = 1.5f;
constexpr float kTipSeconds = 1.0f;
constexpr const char* kHomeScene = "Menu";

// Logs which operation lacked its hub and returns null; callers then skip only the hub's part and
// still switch their panels.
GameManager* Hub(const char* call) {
  GameManager* hub = GameManager::Instance();
  if (!hub) engine::Log::Error(std::string("MenuManager.") + call + ": there is no GameManager in the scene");
  return hub;
}

// Takes a pointer to member so that callers can name a clip before knowing whether a SoundManager
// exists; without one nothing plays.
void PlaySound(SoundManager::Clip SoundManager::*clip) {
  if (SoundManager* sound = SoundManager::Instance()) SoundManager::PlaySfx(sound->*clip);
}
}  // namespace

MenuManager* MenuManager::Instance() { return instance.Get(); }

void MenuManager::Awake() {
  instance = this;
  engine::SetActiveIfSet(StartUI, false);
  engine::SetActiveIfSet(VictotyUI, false);
  engine::SetActiveIfSet(FailUI, false);
  engine::SetActiveIfSet(PauseUI, false);
  engine::SetActiveIfSet(LoadingUI, false);
  engine::SetActiveIfSet(MissionInfor, true);
  uiControl = gameObject()->GetComponentInChildren<UI_UI>(true);
  engine::SetActiveIfSet(handDirection, false);
  // Without a GameMode the test option keeps the state the content gave it.
  if (GameMode* mode = GameMode::Instance()) engine::SetActiveIfSet(TestOption, mode->showTestOption);
  if (engine::Text* title = levelTxt.Get()) title->SetText("关卡 " + std::to_string(GlobalValue::levelPlaying));
}

void MenuManager::Start() { StartCoroutine(Opening()); }

engine::Routine MenuManager::Opening() {
  ShowToggle(soundImage, GlobalValue::isSound, soundImageOn, soundImageOff);
  ShowToggle(musicImage, GlobalValue::isMusic, musicImageOn, musicImageOff);
  // Only a switch that is off is applied here; one that is on leaves the current volume alone.
  if (!GlobalValue::isSound) SoundManager::SoundVolume(0.0f);
  if (!GlobalValue::isMusic) SoundManager::MusicVolume(0.0f);
  engine::SetActiveIfSet(StartUI, true);
  co_await engine::Seconds(kOpeningSeconds);
  engine::SetActiveIfSet(StartUI, false);
  engine::SetActiveIfSet(UI, true);
}

void MenuManager::Update() {
  if (tipTime <= 0.0f) return;
  tipTime -= engine::Time::deltaTime();
  // The remaining time serves directly as the alpha, which works because a tip lasts exactly 1
  // second: with 0.25 s left the alpha is 0.25. A longer kTipSeconds would need a division here.
  if (engine::CanvasGroup* group = TipGroup.Get()) group->alpha = tipTime;
}

// The time scale belongs to the whole game, not to this menu, so leaving a paused level would
// otherwise carry scale 0 into the next scene.
void MenuManager::OnDisable() { engine::Time::SetTimeScale(1.0f); }

void MenuManager::BeginGame() {
  if (GameManager* hub = Hub("BeginGame")) hub->StartGame();
  ShowMissionInfor(false);
  Tarn::GameAnalytics::LevelStart(GlobalValue::levelPlaying);
  Tarn::TarnSdk& sdk = Tarn::TarnSdk::Instance();
  if (sdk.HasInters()) sdk.ShowInters("unknown");
}

void MenuManager::ShowMissionInfor(bool open) {
  SoundManager::Click();
  engine::SetActiveIfSet(MissionInfor, open);
}

void MenuManager::Pause() {
  PlaySound(&SoundManager::soundPause);
  GameManager* hub = Hub("Pause");
  const bool paused = engine::Time::timeScale() == 0.0f;
  if (paused) {
    if (hub) hub->UnPause();
    engine::Time::SetTimeScale(currentTimeScale);
  } else {
    if (hub) hub->Gamepause();
    // Has to be read before the scale is zeroed, or resuming would restore 0.
    currentTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
  }
  engine::SetActiveIfSet(UI, paused);
  engine::SetActiveIfSet(PauseUI, !paused);
  if (SoundManager* sound = SoundManager::Instance()) sound->PauseMusic(!paused);
}

void MenuManager::TurnSound() {
  GlobalValue::isSound = !GlobalValue::isSound;
  ShowToggle(soundImage, GlobalValue::isSound, soundImageOn, soundImageOff);
  SoundManager::SoundVolume(GlobalValue::isSound ? 1.0f : 0.0f);
}

void MenuManager::TurnMusic() {
  GlobalValue::isMusic = !GlobalValue::isMusic;
  ShowToggle(musicImage, GlobalValue::isMusic, musicImageOn, musicImageOff);
  SoundManager* sound = SoundManager::Instance();
  // Music returns to the level's own volume rather than to 1, and stays at 0 when there is no
  // SoundManager to give it.
  SoundManager::MusicVolume(GlobalValue::isMusic && sound ? sound->musicsGameVolume : 0.0f);
}

void MenuManager::ShowToggle(const engine::Ref<engine::Image>& image, bool on,
                             const engine::AssetRef<engine::Sprite>& onSprite,
                             const engine::AssetRef<engine::Sprite>& offSprite) const {
  if (engine::Image* shown = image.Get()) shown->sprite = on ? onSprite : offSprite;
}

void MenuManager::LoadHomeMenuScene() { LoadScene(kHomeScene); }

void MenuManager::RestarLevel() { LoadScene(engine::SceneManager::activeSceneName()); }

// Reloading the same scene is enough to move on, because LevelManager reads levelPlaying when the
// new scene wakes; the number must therefore change before the load.
void MenuManager::LoadNextLevel() {
  // Saturates: the level after the largest number is that number again, never a negative one.
  GlobalValue::levelPlaying = engine::Mathf::SaturatingAdd(GlobalValue::levelPlaying, 1);
  LoadScene(engine::SceneManager::activeSceneName());
}

void MenuManager::LoadScene(const std::string& scene) {
  SoundManager::Click();
  StartCoroutine(LoadAsynchronously(scene));
}

// The name is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine MenuManager::LoadAsynchronously(std::string scene) {
  engine::SetActiveIfSet(LoadingUI, true);
  co_await LoadProgress::LoadScene({.bar = slider, .percent = progressText, .clamped = true}, std::move(scene));
  // The switch takes the panel with the scene. A load that ends before it was of a scene
  // missing from the build: the menus stay usable instead of waiting behind the panel.
  engine::SetActiveIfSet(LoadingUI, false);
}

void MenuManager::ShowTip(const std::string& str) {
  // A new tip restarts the full second, even while an earlier one is still fading.
  tipTime = kTipSeconds;
  if (engine::Text* tip = TipText.Get()) tip->SetText(str);
}

void MenuManager::ShowHandDirection(float delay) {
  PlaySound(&SoundManager::moveOn);
  engine::SetActiveIfSet(handDirection, true);
  Invoke("HideHandDirection", delay);
}

void MenuManager::HideHandDirection() { engine::SetActiveIfSet(handDirection, false); }

void MenuManager::ISuccess() { StartCoroutine(ShowResult(VictotyUI)); }

void MenuManager::IGameOver() { StartCoroutine(ShowResult(FailUI)); }

// The play display and hint go at once, while the panel waits 1.5 s. Victory and failure share
// this path and differ only in the panel passed.
engine::Routine MenuManager::ShowResult(engine::Ref<engine::GameObject> panel) {
  engine::SetActiveIfSet(UI, false);
  HideHandDirection();  // the way to the helicopter means nothing once the level is over
  co_await engine::Seconds(kResultDelay);
  engine::SetActiveIfSet(panel, true);
}

void MenuManager::Fields(engine::FieldVisitor& v) {
  v("StartUI", StartUI);
  v("UI", UI);
  v("VictotyUI", VictotyUI);
  v("FailUI", FailUI);
  v("PauseUI", PauseUI);
  v("LoadingUI", LoadingUI);
  v("TestOption", TestOption);
  v("MissionInfor", MissionInfor);
  v("soundImage", soundImage);
  v("musicImage", musicImage);
  v("soundImageOn", soundImageOn);
  v("soundImageOff", soundImageOff);
  v("musicImageOn", musicImageOn);
  v("musicImageOff", musicImageOff);
  v("handDirection", handDirection);
  v("levelTxt", levelTxt);
  v("TipGroup", TipGroup);
  v("TipText", TipText);
  v("slider", slider);
  v("progressText", progressText);
}

}  // namespace evacgame
