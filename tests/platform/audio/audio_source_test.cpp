/*
 * Drives AudioSource components on game objects inside a test engine and checks the sound that
 * each frame records. A test builds a source on an inactive object, switches the object on,
 * changes the source or the listener, and calls Step, which returns the ten left samples of that
 * frame. The recorder also lists playback starts, which shows what began to play even when it was
 * muted. Enabling, disabling and destroying the object are checked for their effect on the mixer
 * below.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_test_engine.h"
#include "platform/audio/test_clips.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace engine {
namespace {

using test::AudioTestEngine;
using test::ConstantClip;

// Keeps expected log messages off stderr for the length of each test and holds the engine in which
// the sources live.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() { Log::SetEchoToStderr(false); }
  ~AudioSourceTest() override { Log::SetEchoToStderr(true); }

  /// A source on a new object, set up while the object is off so playOnAwake waits for SetActive.
  AudioSource* MakeSource(const char* name, test::ClipPtr clip, bool playOnAwake) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    if (clip) source->SetClip(AssetRef<AudioClip>(clip, clip->name()));
    source->SetPlayOnAwake(playOnAwake);
    return source;
  }

  AudioTestEngine t;
};

TEST_F(AudioSourceTest, EffectiveVolumeIsSourceTimesScaleTimesListenerAndZeroWhenMuted) {
  struct Case {
    float source;
    float scale;
    float listener;
    bool mute;
    float effective;
  };
  const Case cases[] = {
      {1.0f, 1.0f, 1.0f, false, 1.0f},   {0.5f, 1.0f, 1.0f, false, 0.5f}, {0.5f, 0.5f, 1.0f, false, 0.25f},
      {0.5f, 0.5f, 0.5f, false, 0.125f}, {1.0f, 1.0f, 1.0f, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.source << " x " << c.scale << " x " << c.listener << (c.mute ? " muted" : ""));
    // A new engine for each case starts the frame count and the list of starts from zero. It is
    // created after the fixture's engine, and the gun is heard through it although MakeSource is
    // not told which engine to use.
    AudioTestEngine fresh;
    AudioListener::SetVolume(c.listener);
    AudioSource* gun = MakeSource("Gun", nullptr, false);
    gun->gameObject()->SetActive(true);
    gun->SetVolume(c.source);
    gun->SetMute(c.mute);
    // One frame runs before the shot, so the recorded start carries frame 1 and time 0.010 rather
    // than zeros that could pass by default.
    fresh.Step();
    gun->PlayOneShot(ConstantClip("Sfx/Shot", 0.8f, 100, AudioTestEngine::kRate), c.scale);

    // With all three factors at 0.5 the effective volume is 0.125, and the 0.8 clip is heard at
    // 0.1.
    for (float s : fresh.Step()) EXPECT_FLOAT_EQ(s, 0.8f * c.effective);
    EXPECT_TRUE(gun->isPlaying());  // muted sound still plays
    ASSERT_EQ(fresh.recorder->starts().size(), 1u);
    const PlaybackStart& start = fresh.recorder->starts()[0];
    EXPECT_EQ(start.clip, "Sfx/Shot");
    EXPECT_EQ(start.objectName, "Gun");
    EXPECT_EQ(start.object, gun->Id());
    EXPECT_EQ(start.frame, 1);
    EXPECT_DOUBLE_EQ(start.time, 0.010);
    EXPECT_FLOAT_EQ(start.effectiveVolume, c.effective);
    EXPECT_TRUE(start.oneShot);
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeSoundsOnEveryEnableAndSwitchingOffStopsEverything) {
  AudioSource* hum = MakeSource("Hum", ConstantClip("Sfx/Hum", 0.5f, 1000, AudioTestEngine::kRate), true);
  EXPECT_FALSE(hum->isPlaying());
  hum->gameObject()->SetActive(true);
  EXPECT_TRUE(hum->isPlaying());
  hum->PlayOneShot(ConstantClip("Sfx/Shot", 0.25f, 1000, AudioTestEngine::kRate));
  // The hum at 0.5 and the shot at 0.25 are summed.
  EXPECT_FLOAT_EQ(t.Step()[0], 0.75f);

  hum->gameObject()->SetActive(false);
  EXPECT_FALSE(hum->isPlaying());
  for (float s : t.Step()) EXPECT_EQ(s, 0.0f);

  hum->gameObject()->SetActive(true);  // a pooled effect reused: the clip plays from the start
  EXPECT_EQ(hum->time(), 0.0f);
  // Only the hum is back: the one-shot still had most of its 1000 frames left when the object went
  // off, and would have made this 0.75.
  EXPECT_FLOAT_EQ(t.Step()[0], 0.5f);

  hum->SetEnabled(false);
  EXPECT_FALSE(hum->isPlaying());
  LogCapture capture;
  hum->Play();
  hum->PlayOneShot(ConstantClip("Sfx/Shot", 0.25f, 10, AudioTestEngine::kRate));
  EXPECT_FALSE(hum->isPlaying());
  // One warning for Play and one for PlayOneShot.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(capture.Contains("'Hum' ignored", LogLevel::Warning));
  // The hum appears once for each time the object was switched on. The two calls ignored while
  // disabled leave no start behind.
  const std::vector<std::string> expected{"Sfx/Hum", "Sfx/Shot", "Sfx/Hum"};
  ASSERT_EQ(t.recorder->starts().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(t.recorder->starts()[i].clip, expected[i]);
}

TEST_F(AudioSourceTest, PauseUnPauseStopAndTheListenerPauseHoldOrEndTheClip) {
  AudioSource* music = MakeSource("Music", test::RampClip("Music/Theme", 100, AudioTestEngine::kRate), false);
  music->gameObject()->SetActive(true);
  music->SetLoop(true);
  music->Play();
  t.Step();
  t.Step();
  // Two steps of ten frames at 1000 Hz.
  EXPECT_FLOAT_EQ(music->time(), 0.020f);

  music->Pause();
  EXPECT_FALSE(music->isPlaying());
  for (float s : t.Step()) EXPECT_EQ(s, 0.0f);
  music->UnPause();
  // The ramp rises by 0.01 a frame, so 0.20 is frame 20, exactly where Pause held it.
  EXPECT_FLOAT_EQ(t.Step()[0], 0.20f);

  AudioListener::SetPause(true);  // focus lost: silent and held, yet still playing
  EXPECT_TRUE(AudioListener::pause());
  // Here the source differs from its own Pause above, after which isPlaying is false.
  EXPECT_TRUE(music->isPlaying());
  for (float s : t.Step()) EXPECT_EQ(s, 0.0f);
  EXPECT_FLOAT_EQ(music->time(), 0.030f);
  AudioListener::SetPause(false);
  EXPECT_FLOAT_EQ(t.Step()[0], 0.30f);

  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->time(), 0.0f);
  for (float s : t.Step()) EXPECT_EQ(s, 0.0f);
}

TEST_F(AudioSourceTest, FieldChangesReachTheSoundAndDestroyFreesTheMixerSource) {
  AudioSource* source = MakeSource("Engine", ConstantClip("Sfx/Hum", 0.5f, 1000, AudioTestEngine::kRate), false);
  source->gameObject()->SetActive(true);
  source->Play();
  source->SetVolume(3.0f);
  EXPECT_EQ(source->volume(), 1.0f);
  source->SetVolume(0.5f);  // applies to the clip already playing
  // The clip's 0.5 times the new volume of 0.5.
  EXPECT_FLOAT_EQ(t.Step()[0], 0.25f);
  source->SetClip(AssetRef<AudioClip>(ConstantClip("Sfx/Other", 0.1f, 10, AudioTestEngine::kRate), "Sfx/Other"));
  EXPECT_FALSE(source->isPlaying());  // a new clip ends the old one

  LogCapture capture;
  source->PlayOneShot(AssetRef<AudioClip>{});
  EXPECT_TRUE(capture.Contains("PlayOneShot on 'Engine' without a clip"));

  EXPECT_EQ(t.audio->mixer().sourceCount(), 1u);
  Destroy(source->gameObject());
  // The count is read after a full frame, so the test does not depend on whether Destroy acts at
  // once or later in the frame.
  t.Step();
  EXPECT_EQ(t.audio->mixer().sourceCount(), 0u);
}

}  // namespace
}  // namespace engine
