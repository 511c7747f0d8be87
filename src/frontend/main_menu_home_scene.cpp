/*
 * Runs a menu whose panels are switched on and off within one scene. Awake publishes the instance
 * and sets the opening panels, Start applies the sound settings and may play the first-opening
 * sound, and Update polls the back key and redraws from GlobalValue. Because icons, volumes and
 * coin labels are rewritten every frame, a change made to those values elsewhere shows up without
 * a notification. Waits, such as the map switch and scene loading, run as coroutines.
 */
#include "frontend/main_menu_home_scene.h"

#include <utility>

#include "core/black_screen_ui.h"
#include "core/game_mode.h"
#include "frontend/load_progress.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/engine/application.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "progress/global_value.h"
#include "sdk/tarn_sdk.h"

namespace evacgame {

namespace {
engine::Ref<MainMenuHomeScene> instance;

constexpr float kTipFadePerSecond = 0.5f;
constexpr float kMapFadeSeconds = 0.2f;
constexpr int kMaxCoins = 99999;
constexpr int kAllLevels = 99999;
constexpr const char* kLevelScene = "Playing";
constexpr const char* kTutorialScene = "Tutorial";

void ShowLook(const engine::Ref<engine::Image>& image, bool on, const engine::AssetRef<engine::Sprite>& onSprite,
              const engine::AssetRef<engine::Sprite>& offSprite) {
  if (engine::Image* shown = image.Get()) shown->sprite = on ? onSprite : offSprite;
}

bool Shown(const engine::Ref<engine::GameObject>& panel) {
  const engine::GameObject* shown = panel.Get();
  return shown && shown->activeSelf();
}

// Both "off" and a missing manager give 0. Otherwise the manager's own musicsGameVolume is used,
// so switching music back on returns to that level and not to full volume.
float MusicVolumeOf(bool on) {
  SoundManager* sound = SoundManager::Instance();
  return on && sound ? sound->musicsGameVolume : 0.0f;
}
}  // namespace

MainMenuHomeScene* MainMenuHomeScene::Instance() { return instance.Get(); }

// The panels are forced into their opening state, whatever state the scene was saved in.
// TestOption keeps its authored state when there is no GameMode.
void MainMenuHomeScene::Awake() {
  instance = this;
  engine::SetActiveIfSet(StartUI, true);
  engine::SetActiveIfSet(Loading, false);
  engine::SetActiveIfSet(MapUI, false);
  engine::SetActiveIfSet(Settings, false);
  engine::SetActiveIfSet(Shop, false);
  engine::SetActiveIfSet(ChooseWeapon, false);
  engine::SetActiveIfSet(ExitUI, false);
  if (GameMode* mode = GameMode::Instance()) engine::SetActiveIfSet(TestOption, mode->showTestOption);
}

void MainMenuHomeScene::Start() {
  // Made now if no splash made it, so the host's back-key watcher runs before the first press.
  Tarn::TarnSdk::Instance();
  // Comes before FirstOpening, whose sound would otherwise start at whatever volume the manager
  // had.
  ApplySoundSettings();
  if (GlobalValue::isFirstOpenMainMenu) StartCoroutine(FirstOpening());
}

engine::Routine MainMenuHomeScene::FirstOpening() {
  // Cleared ahead of the manager check and the wait, so a menu without a SoundManager uses up the
  // first opening too, and a menu reloaded during the sound does not play it again.
  GlobalValue::isFirstOpenMainMenu = false;
  SoundManager* sound = SoundManager::Instance();
  if (!sound) co_return;
  sound->PauseMusic(true);
  SoundManager::PlaySfx(sound->beginSoundInMainMenu);
  // With no clip set the wait is 0 seconds and the music resumes without a noticeable gap.
  const float wait = sound->beginSoundInMainMenu ? static_cast<float>(sound->beginSoundInMainMenu->length()) : 0.0f;
  co_await engine::Seconds(wait);
  // The scene may have lost its manager while the opening played.
  if (SoundManager* still = SoundManager::Instance()) {
    still->PauseMusic(false);
    SoundManager::PlayMusic(still->musicsGame);
  }
}

void MainMenuHomeScene::Update() {
  BackKey();
  ApplySoundSettings();
  const std::string coins = std::to_string(GlobalValue::SavedCoins());
  for (const engine::Ref<engine::Text>& ref : coinTxt) {
    if (engine::Text* label = ref.Get()) label->SetText(coins);
  }
  engine::CanvasGroup* tip = TipNode.Get();
  // The test ends the fade once alpha is at or just below zero; ShowTip starts it again by setting
  // alpha to 1.
  if (tip && tip->alpha > 0.0f) tip->alpha -= kTipFadePerSecond * engine::Time::deltaTime();
}

// The icons are updated even without a manager, the volumes only with one. Since Update calls this
// each frame, a volume set elsewhere lasts no longer than the next update while this menu runs.
void MainMenuHomeScene::ApplySoundSettings() const {
  ShowLook(soundImage, GlobalValue::isSound, soundImageOn, soundImageOff);
  ShowLook(musicImage, GlobalValue::isMusic, musicImageOn, musicImageOff);
  if (!SoundManager::Instance()) return;
  SoundManager::SoundVolume(GlobalValue::isSound ? 1.0f : 0.0f);
  SoundManager::MusicVolume(MusicVolumeOf(GlobalValue::isMusic));
}

// The shop, map and settings methods call this for closing as well as opening, so either press may
// bring up an advert.
void MainMenuHomeScene::AdvertThenClick(const char* sceneName) {
  Tarn::TarnSdk& sdk = Tarn::TarnSdk::Instance();
  if (sdk.HasInters()) sdk.ShowInters(sceneName);
  SoundManager::Click();
}

void MainMenuHomeScene::OpenShop(bool open) {
  AdvertThenClick("商店");
  engine::SetActiveIfSet(Shop, open);
}

void MainMenuHomeScene::OpenMap(bool open) {
  AdvertThenClick("地图");
  StartCoroutine(SwitchMap(open));
}

engine::Routine MainMenuHomeScene::SwitchMap(bool open) {
  co_await engine::NextFrame();
  BlackScreenUI* cover = BlackScreenUI::instance();
  if (cover) cover->Show(kMapFadeSeconds);
  engine::SetActiveIfSet(MapUI, open);
  if (cover) cover->Hide(kMapFadeSeconds);
}

void MainMenuHomeScene::Setting(bool open) {
  AdvertThenClick("设置");
  engine::SetActiveIfSet(Settings, open);
}

void MainMenuHomeScene::OpenExitGame(bool show) {
  SoundManager::Click();
  // Only opening is offered to the host. Closing goes straight to the panel, so hiding the
  // confirmation never starts the host's dialog.
  if (show && HostExitDialog()) return;
  engine::SetActiveIfSet(ExitUI, show);
}

// A host with an exit dialog of its own asks the player there; the game's confirmation
// would ask a second time.
bool MainMenuHomeScene::HostExitDialog() {
  Tarn::TarnSdk& sdk = Tarn::TarnSdk::Instance();
  if (!sdk.HasExit()) return false;
  sdk.Exit();
  return true;
}

// The back key on a host with its own exit dialog is the facade's back-key watcher's; without
// one it opens and closes the game's confirmation, as the exit button does, while the start
// panel is what the player sees.
void MainMenuHomeScene::BackKey() {
  if (!engine::InputSystem::Current().GetKeyDown(engine::KeyCode::Escape)) return;
  if (!StartPanelOnTop() || Tarn::TarnSdk::Instance().HasExit()) return;
  // The panel's own active state decides the direction, so a confirmation opened by the button can
  // be closed with the key.
  OpenExitGame(!Shown(ExitUI));
}

bool MainMenuHomeScene::StartPanelOnTop() const {
  // An unset StartUI does not count as hidden, so a scene without one still answers the back key.
  // ExitUI is left out of the tests below because BackKey has to work while it is open.
  if (StartUI && !Shown(StartUI)) return false;
  return !Shown(MapUI) && !Shown(Loading) && !Shown(Shop) && !Shown(Settings) && !Shown(ChooseWeapon);
}

void MainMenuHomeScene::QuitGame() {
  SoundManager::Click();
  engine::Application::Quit(0);
}

void MainMenuHomeScene::ExitGame() { QuitGame(); }

void MainMenuHomeScene::ShowChooseWeapon(bool open) {
  SoundManager::Click();
  engine::SetActiveIfSet(ChooseWeapon, open);
}

// With StartUI hidden, StartPanelOnTop is false and the back key no longer opens the confirmation.
void MainMenuHomeScene::OpenMenuScene() {
  SoundManager::Click();
  engine::SetActiveIfSet(StartUI, false);
}

void MainMenuHomeScene::LoadScene() { LoadScene(kLevelScene); }

void MainMenuHomeScene::LoadScene(const std::string& name) { StartCoroutine(LoadAsynchronously(name)); }

// The name is taken by value because the coroutine can outlive the string its caller passed by
// reference.
engine::Routine MainMenuHomeScene::LoadAsynchronously(std::string name) {
  engine::SetActiveIfSet(Loading, true);
  co_await LoadProgress::LoadScene({.bar = slider, .percent = progressText, .clamped = true}, std::move(name));
  // The switch takes the panel with the scene; a load that ends before it was of a scene
  // missing from the build, and the menu stays usable.
  engine::SetActiveIfSet(Loading, false);
}

void MainMenuHomeScene::Facebook() {
  SoundManager::Click();
  engine::Application::OpenURL(facebookLink);
}

void MainMenuHomeScene::Twitter() {
  SoundManager::Click();
  engine::Application::OpenURL(twitterLink);
}

void MainMenuHomeScene::TurnSound() {
  GlobalValue::isSound = !GlobalValue::isSound;
  ShowLook(soundImage, GlobalValue::isSound, soundImageOn, soundImageOff);
  SoundManager::SoundVolume(GlobalValue::isSound ? 1.0f : 0.0f);
}

// Applied at once, so the icon and volume change with the press and do not wait for the next
// Update.
void MainMenuHomeScene::TurnMusic() {
  GlobalValue::isMusic = !GlobalValue::isMusic;
  ShowLook(musicImage, GlobalValue::isMusic, musicImageOn, musicImageOff);
  SoundManager::MusicVolume(MusicVolumeOf(GlobalValue::isMusic));
}

void MainMenuHomeScene::Tutorial() {
  SoundManager::Click();
  engine::SceneManager::LoadScene(kTutorialScene);
}

// At 0.5 alpha per second a tip is gone after 2 s of scaled time. A new tip replaces the text and
// restarts the full 2 s, even while the old one is fading.
void MainMenuHomeScene::ShowTip(const std::string& str) {
  if (engine::Text* text = TipTxeText.Get()) text->SetText(str);
  if (engine::CanvasGroup* tip = TipNode.Get()) tip->alpha = 1.0f;
}

void MainMenuHomeScene::ResetData() {
  if (GameMode* mode = GameMode::Instance()) mode->ResetDATA();
}

void MainMenuHomeScene::SetMaxCoin() {
  GlobalValue::SavedCoins(kMaxCoins);
  engine::SceneManager::LoadScene(0);
}

void MainMenuHomeScene::UnlockAll() {
  // Level buttons unlock up to the passed count plus one, so 99999 opens levels through 100000.
  // Buttons numbered up to 99999 then show as passed, and none of them is the next level.
  GlobalValue::LevelPass(kAllLevels);
  // Loading a scene afterwards matters because Level reads the passed count in Awake and Start, so
  // buttons that have already started would keep their old look.
  engine::SceneManager::LoadScene(0);
}

// The visitor meets each field under the exact string given here, TipTxeText included, so a
// changed spelling is a different key.
void MainMenuHomeScene::Fields(engine::FieldVisitor& v) {
  v("StartUI", StartUI);
  v("MapUI", MapUI);
  v("Loading", Loading);
  v("Shop", Shop);
  v("Settings", Settings);
  v("TestOption", TestOption);
  v("ChooseWeapon", ChooseWeapon);
  v("ExitUI", ExitUI);
  v("facebookLink", facebookLink);
  v("twitterLink", twitterLink);
  v("coinTxt", coinTxt);
  v("soundImage", soundImage);
  v("musicImage", musicImage);
  v("soundImageOn", soundImageOn);
  v("soundImageOff", soundImageOff);
  v("musicImageOn", musicImageOn);
  v("musicImageOff", musicImageOff);
  v("TipNode", TipNode);
  v("TipTxeText", TipTxeText);
  v("slider", slider);
  v("progressText", progressText);
}

}  // namespace evacgame
