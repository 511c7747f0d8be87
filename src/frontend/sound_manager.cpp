/*
 * Static calls find the current manager through one file-level reference, which Awake sets, and
 * work on the two sources that Awake creates. Effects end in PlayEffect and music in PlayOnMusic,
 * where missing clips are dropped. The effect calls do nothing without a manager, while the
 * volume, music and click calls go through Required and log an error.
 */
#include "frontend/sound_manager.h"

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/time/random.h"
#include "progress/global_value.h"

namespace evacgame {

namespace {
engine::Ref<SoundManager> instance;
constexpr float kMusicStartVolume = 0.5f;
}  // namespace

SoundManager* SoundManager::Instance() { return instance.Get(); }

SoundManager* SoundManager::Required(const char* call) {
  SoundManager* manager = instance.Get();
  if (!manager) engine::Log::Error(std::string("SoundManager.") + call + ": there is no sound manager in the scene");
  return manager;
}

void SoundManager::Awake() {
  // A manager that wakes later takes over from the earlier one.
  instance = this;
  musicAudio = gameObject()->AddComponent<engine::AudioSource>();
  musicAudio->SetLoop(true);
  musicAudio->SetVolume(kMusicStartVolume);
  soundFx = gameObject()->AddComponent<engine::AudioSource>();
}

// Uses the overload with a volume, so with music switched off the track still runs, at volume 0.
void SoundManager::Start() { PlayMusic(musicsGame, musicsGameVolume); }

float SoundManager::MusicVolume() {
  SoundManager* manager = Required("MusicVolume");
  return manager ? manager->musicAudio->volume() : 0.0f;
}

void SoundManager::MusicVolume(float volume) {
  if (SoundManager* manager = Required("MusicVolume")) manager->musicAudio->SetVolume(volume);
}

float SoundManager::SoundVolume() {
  SoundManager* manager = Required("SoundVolume");
  return manager ? manager->soundFx->volume() : 0.0f;
}

void SoundManager::SoundVolume(float volume) {
  if (SoundManager* manager = Required("SoundVolume")) manager->soundFx->SetVolume(volume);
}

void SoundManager::PlaySfx(const Clip& clip) {
  if (SoundManager* manager = instance.Get()) manager->PlayEffect(clip, manager->soundFx->volume());
}

// The switch is tested here and the two volumes multiply: a source at 0.5 and a volume of 0.5 give
// a scale of 0.25.
void SoundManager::PlaySfx(const Clip& clip, float volume) {
  SoundManager* manager = instance.Get();
  if (manager && GlobalValue::isSound) manager->PlayEffect(clip, manager->soundFx->volume() * volume);
}

void SoundManager::PlaySfx(const std::vector<Clip>& clips) {
  // The empty check has to come before Pick, which needs at least one clip to choose from.
  if (!instance.Get() || clips.empty()) return;
  PlaySfx(engine::Random::Pick(clips));
}

void SoundManager::PlaySfx(const std::vector<Clip>& clips, float volume) {
  if (!instance.Get() || clips.empty()) return;
  PlaySfx(engine::Random::Pick(clips), volume);
}

// Logs an error without a manager, so a caller that may outlive it, such as the map's OnDisable,
// tests Instance first.
void SoundManager::PlayMusic(const Clip& clip) {
  if (SoundManager* manager = Required("PlayMusic")) manager->PlayOnMusic(clip);
}

void SoundManager::PlayMusic(const Clip& clip, float volume) {
  SoundManager* manager = Required("PlayMusic");
  // Leaving before the volume is set means a missing clip changes neither the track nor its
  // loudness.
  if (!manager || !clip) return;
  // With music off the new clip still plays, silently, so raising the volume later is enough to
  // hear it.
  manager->musicAudio->SetVolume(GlobalValue::isMusic ? volume : 0.0f);
  manager->PlayOnMusic(clip);
}

// Goes through the overload that ignores isSound, so only the effects source's volume can silence
// a click.
void SoundManager::Click() {
  if (SoundManager* manager = Required("Click")) PlaySfx(manager->soundClick);
}

void SoundManager::ClickBut() { PlaySfx(soundClick); }

// Mute is separate from volume, so a volume set during a pause holds when the music returns.
void SoundManager::PauseMusic(bool isPause) { musicAudio->SetMute(isPause); }

void SoundManager::PlayEffect(const Clip& clip, float volumeScale) {
  if (clip) soundFx->PlayOneShot(clip, volumeScale);
}

void SoundManager::PlayOnMusic(const Clip& clip) {
  if (!clip) return;
  musicAudio->SetClip(clip);
  musicAudio->Play();
}

// The two sources are left out because Awake creates them; they are not content.
void SoundManager::Fields(engine::FieldVisitor& v) {
  v("beginSoundInMainMenu", beginSoundInMainMenu);
  v("musicsGame", musicsGame);
  v("musicsGameVolume", musicsGameVolume);
  v("soundClick", soundClick);
  v("soundFail", soundFail);
  v("soundPause", soundPause);
  v("soundShowStagePanel", soundShowStagePanel);
  v("swapGun", swapGun);
  v("chooseGun", chooseGun);
  v("moveOn", moveOn);
  v("soundPurchased", soundPurchased);
  v("soundUpgrade", soundUpgrade);
  v("soundNotEnoughCoin", soundNotEnoughCoin);
  v("soundUnlockGun", soundUnlockGun);
  v("soundVictoryPanel", soundVictoryPanel);
  v("BTsoundOpen", BTsoundOpen);
  v("BTsoundHide", BTsoundHide);
  v("BTsoundUseBoost", BTsoundUseBoost);
}

}  // namespace evacgame
