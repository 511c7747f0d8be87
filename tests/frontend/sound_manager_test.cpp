/*
 * Tests the sound manager through its static calls and through the manager object, reading results
 * from a recording audio backend instead of a sound device. The fixture installs that backend in a
 * fresh engine for each test, and a manager is added only when a test asks for one, so calls
 * without a manager can be tested too. Effects are checked by the starts the recorder lists under
 * a clip's path, music mostly by the state of the manager's audio source. The sound and music
 * switches are static and outlive a test, so they are set to on both before and after each one.
 */
#include "frontend/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "progress/global_value.h"

namespace evacgame {
namespace {

using Clip = SoundManager::Clip;

// Builds a mono clip of constant, non-zero samples in memory, so no sound file is needed. The
// default length gives 0.5 * 8000 = 4000 samples. The name doubles as the path that the recorder
// is later searched by.
Clip MakeClip(const std::string& name, float seconds = 0.5f) {
  constexpr int kRate = 8000;
  std::vector<float> samples(static_cast<size_t>(seconds * kRate), 0.25f);
  return Clip(std::make_shared<engine::AudioClip>(name, std::move(samples), kRate, 1), name);
}

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The pointer is taken before the move below hands ownership to the service; afterwards the
    // recorder is only borrowed and must not be deleted here.
    recorder = backend.get();
    engine.AddService(std::make_unique<engine::AudioService>(engine, std::move(backend)))->SetObserver(recorder);
    GlobalValue::isSound = true;
    GlobalValue::isMusic = true;
  }
  void TearDown() override {
    GlobalValue::isSound = true;
    GlobalValue::isMusic = true;
  }

  // A manager on its own object; it starts its music on the first frame.
  SoundManager* MakeManager(Clip music = {}) {
    SoundManager* manager = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
    // Set before the step, because the first frame is when the manager starts its music.
    manager->musicsGame = std::move(music);
    engine.Step(1.0f / 60.0f);
    return manager;
  }
  engine::AudioSource* Music(SoundManager* manager) {
    // Relies on the music source being the first audio source on the object; at() throws if there
    // is none.
    return manager->gameObject()->GetComponents<engine::AudioSource>().at(0);
  }

  engine::Engine engine;
  engine::RecordingAudioBackend* recorder = nullptr;
  engine::LogCapture log;
  Clip shot = MakeClip("Sounds/Shot");
};

TEST_F(SoundManagerTest, EffectsFollowTheSwitchOnlyWhenGivenAVolume) {
  struct Case {
    bool sound;
    float effectsVolume;
    bool withVolume;
    bool plays;
    float scale;  // volume scale of the one-shot
  };
  // Without a volume the effect starts even with the switch off, merely scaled by the effects
  // volume. With one, the scale is the product of both: 0.5 * 0.5 = 0.25 in the fourth row,
  // recorded as 0.5 * 0.25 = 0.125.
  const Case cases[] = {
      {true, 1.0f, false, true, 1.0f}, {true, 0.5f, false, true, 0.5f},  {false, 0.0f, false, true, 0.0f},
      {true, 0.5f, true, true, 0.25f}, {false, 1.0f, true, false, 0.0f}, {false, 0.0f, true, false, 0.0f},
  };
  MakeManager();
  for (const Case& c : cases) {
    recorder->Clear();
    GlobalValue::isSound = c.sound;
    SoundManager::SoundVolume(c.effectsVolume);
    if (c.withVolume) {
      SoundManager::PlaySfx(shot, 0.5f);
    } else {
      SoundManager::PlaySfx(shot);
    }
    const auto starts = recorder->StartsOf("Sounds/Shot");
    // An assertion rather than an expectation, since starts[0] is read next and an empty list must
    // end the test first.
    ASSERT_EQ(starts.size(), c.plays ? 1u : 0u) << "sound " << c.sound << " volume " << c.withVolume;
    if (c.plays) {
      EXPECT_TRUE(starts[0].oneShot);
      // The source plays a one-shot at its own volume times the scale.
      EXPECT_FLOAT_EQ(starts[0].volume, c.effectsVolume * c.scale);
    }
  }
}

TEST_F(SoundManagerTest, MusicStartsOnTheFirstFrameLoopingAtItsVolumeOrSilentWhenSwitchedOff) {
  for (bool music : {true, false}) {
    // The switch has to be set before the manager's first frame, which picks the starting volume:
    // 0.5 or 0. The clip is started in both cases.
    GlobalValue::isMusic = music;
    recorder->Clear();
    SoundManager* manager = MakeManager(MakeClip("Music/Theme"));
    ASSERT_EQ(recorder->StartsOf("Music/Theme").size(), 1u);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), music ? 0.5f : 0.0f);
    EXPECT_TRUE(Music(manager)->loop());
    engine::Destroy(manager->gameObject());
  }
}

TEST_F(SoundManagerTest, PlayMusicReplacesTheClipFromItsStartAndSetsTheVolumeOnlyWhenGiven) {
  SoundManager* manager = MakeManager(MakeClip("Music/Theme", 2.0f));
  // Moves the first clip off its beginning, so that a time of 0 after the change proves a restart.
  engine.Step(0.1f);
  SoundManager::MusicVolume(0.3f);
  SoundManager::PlayMusic(MakeClip("Music/Boss", 2.0f));
  EXPECT_EQ(Music(manager)->clip().path(), "Music/Boss");
  EXPECT_FLOAT_EQ(Music(manager)->time(), 0.0f);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.3f);

  GlobalValue::isMusic = false;
  SoundManager::PlayMusic(MakeClip("Music/Calm"), 0.7f);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.0f);
  EXPECT_TRUE(Music(manager)->isPlaying());
  GlobalValue::isMusic = true;
  SoundManager::PlayMusic(MakeClip("Music/Calm"), 0.7f);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.7f);
}

TEST_F(SoundManagerTest, PausingTheMusicMutesItWhileItPlaysOn) {
  SoundManager* manager = MakeManager(MakeClip("Music/Theme", 2.0f));
  manager->PauseMusic(true);
  engine.Step(0.1f);
  EXPECT_TRUE(Music(manager)->isPlaying());
  EXPECT_TRUE(Music(manager)->mute());
  EXPECT_GT(Music(manager)->time(), 0.0f);
  manager->PauseMusic(false);
  EXPECT_FALSE(Music(manager)->mute());
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.5f);
}

TEST_F(SoundManagerTest, EffectsInOneFrameOverlapAndClicksUseTheClickSound) {
  SoundManager* manager = MakeManager();
  manager->soundClick = MakeClip("Sounds/Click");
  SoundManager::PlaySfx(shot);
  SoundManager::PlaySfx(shot);
  SoundManager::Click();
  manager->ClickBut();
  EXPECT_EQ(recorder->StartsOf("Sounds/Shot").size(), 2u);
  EXPECT_EQ(recorder->StartsOf("Sounds/Click").size(), 2u);
}

TEST_F(SoundManagerTest, AListPlaysOneOfItsClipsAndAnEmptyListNothing) {
  MakeManager();
  const std::vector<Clip> clips = {MakeClip("Sounds/A"), MakeClip("Sounds/B"), MakeClip("Sounds/C")};
  // Thirty picks make it very unlikely that one of three clips never comes up, if each is equally
  // likely.
  for (int i = 0; i < 30; ++i) SoundManager::PlaySfx(clips);
  SoundManager::PlaySfx(clips, 1.0f);
  SoundManager::PlaySfx(std::vector<Clip>{});
  size_t played = 0;
  for (const char* name : {"Sounds/A", "Sounds/B", "Sounds/C"}) {
    EXPECT_FALSE(recorder->StartsOf(name).empty()) << name;
    played += recorder->StartsOf(name).size();
  }
  // 30 plain calls plus one with a volume; the empty list adds none.
  EXPECT_EQ(played, 31u);
}

TEST_F(SoundManagerTest, MissingClipsAndAMissingManagerAreSkippedQuietlyByEffects) {
  SoundManager::PlaySfx(shot);
  SoundManager::PlaySfx(shot, 1.0f);
  SoundManager::PlaySfx(std::vector<Clip>{shot});
  SoundManager* manager = MakeManager();
  SoundManager::PlaySfx(Clip{});
  SoundManager::PlaySfx(Clip{}, 1.0f);
  SoundManager::PlayMusic(Clip{}, 0.9f);
  SoundManager::Click();
  EXPECT_TRUE(recorder->starts().empty());
  // The 0.9 passed along with the empty clip must not have replaced the starting volume.
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.5f);
  // Checked before the manager is destroyed, because the calls after that do write to the log.
  EXPECT_TRUE(log.Lines().empty());

  // The operations that need a manager say so instead of failing.
  engine::Destroy(manager->gameObject());
  engine.Step(1.0f / 60.0f);
  SoundManager::PlayMusic(shot);
  EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0.0f);
  EXPECT_TRUE(log.Contains("SoundManager.PlayMusic: there is no sound manager in the scene"));
  EXPECT_TRUE(log.Contains("SoundManager.SoundVolume: there is no sound manager in the scene"));
}

}  // namespace
}  // namespace evacgame
