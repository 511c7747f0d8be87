#pragma once
// SoundManager: a scene's music and sound effects, played through two sources of its own:
// a looping music source and an effects source on which every effect is an overlapping
// one-shot. The rest of the game plays sound through the static operations, so a scene
// without a manager is silent rather than broken. A missing clip is skipped everywhere.
//
// The user's switches (GlobalValue::isSound, isMusic) reach the sound two ways: the menus
// set the source volumes from them, and the operations with an explicit volume test them.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace evacgame {

class SoundManager : public engine::Behaviour {
 public:
  using Clip = engine::AssetRef<engine::AudioClip>;

  /// The live manager; nullptr in a scene without one.
  static SoundManager* Instance();

  Clip beginSoundInMainMenu;
  Clip musicsGame;
  float musicsGameVolume = 0.5f;
  Clip soundClick;
  Clip soundFail;
  Clip soundPause;
  Clip soundShowStagePanel;
  Clip swapGun;
  Clip chooseGun;
  Clip moveOn;
  Clip soundPurchased;
  Clip soundUpgrade;
  Clip soundNotEnoughCoin;
  Clip soundUnlockGun;
  Clip soundVictoryPanel;
  Clip BTsoundOpen;
  Clip BTsoundHide;
  Clip BTsoundUseBoost;

  /// Volume of the music source; 0 without a manager (which logs an error).
  static float MusicVolume();
  static void MusicVolume(float volume);
  /// Volume of the effects source; 0 without a manager (which logs an error).
  static float SoundVolume();
  static void SoundVolume(float volume);

  /// An effect at volume scale SoundVolume, whatever the sound switch says.
  static void PlaySfx(const Clip& clip);
  /// An effect at volume scale SoundVolume x volume, only while sound is on.
  static void PlaySfx(const Clip& clip, float volume);
  /// One clip of the list, picked at random, as PlaySfx(clip); an empty list plays nothing.
  static void PlaySfx(const std::vector<Clip>& clips);
  static void PlaySfx(const std::vector<Clip>& clips, float volume);
  /// The clip replaces the music and starts from its beginning; the volume stays.
  static void PlayMusic(const Clip& clip);
  /// The music volume becomes volume while music is on, else 0; then as PlayMusic(clip).
  static void PlayMusic(const Clip& clip, float volume);
  static void Click();

  /// Mutes or unmutes the music; it keeps playing and keeps its volume.
  void PauseMusic(bool isPause);
  /// Click, for buttons bound in content.
  void ClickBut();

  void Awake() override;
  void Start() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  /// The live manager, or nullptr after an error line naming the call that needs one.
  static SoundManager* Required(const char* call);
  void PlayEffect(const Clip& clip, float volumeScale);
  void PlayOnMusic(const Clip& clip);

  engine::Ref<engine::AudioSource> musicAudio;
  engine::Ref<engine::AudioSource> soundFx;
};

}  // namespace evacgame
