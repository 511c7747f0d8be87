/*
 * Exercises one mixer source directly, without components or an engine: a test sets a clip, starts
 * the main voice or one-shots, mixes some frames and compares the left channel and the playback
 * time. Clip and mixer share a rate of 1000 Hz, so no resampling blurs the values. Volume, mute,
 * pause and stop act on the main voice and the one-shots together, while looping and seeking are
 * checked on the main voice.
 */
#include "platform/audio/mixer_source.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/test_clips.h"
#include "platform/log/log.h"

namespace engine {
namespace {

using test::ConstantClip;
using test::Left;
using test::RampClip;

constexpr int kRate = 1000;  // clips at the mixer's rate, so output frame i is clip frame i

class MixerSourceTest : public ::testing::Test {
 protected:
  std::vector<float> Mix(size_t frames) { return Left(test::MixFrames(mixer, frames)); }

  AudioMixer mixer{kRate};
  // Declared after the mixer because members are initialized in this order and the source comes
  // from it.
  MixerSource& source = *mixer.GetSource(mixer.CreateSource());
  test::ClipPtr ramp = RampClip("ramp", 100, kRate);
};

TEST_F(MixerSourceTest, OneShotsOverlapEachOtherAndTheMainClipAsASum) {
  source.SetClip(ConstantClip("music", 0.1f, 100, kRate));
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot(ConstantClip("shot", 0.4f, 10, kRate));
  source.PlayOneShot(ConstantClip("shell", 0.2f, 20, kRate), 0.5f);

  const std::vector<float> out = Mix(30);
  // 0.5 x (0.1 + 0.4 + 0.1) = 0.3: the source volume scales the sum, while the shell's own 0.5
  // scales just that shot.
  EXPECT_FLOAT_EQ(out[0], 0.5f * (0.1f + 0.4f + 0.2f * 0.5f));
  EXPECT_FLOAT_EQ(out[15], 0.5f * (0.1f + 0.2f * 0.5f));  // the shot has ended
  EXPECT_FLOAT_EQ(out[25], 0.5f * 0.1f);
  EXPECT_TRUE(source.isPlaying());

  source.SetVolume(1.0f);  // volume applies at once to a one-shot already playing
  source.PlayOneShot(ConstantClip("shot", 0.4f, 10, kRate), 0.25f);
  // The earlier shots ended at frames 10 and 20, so the music and the new shot remain: 0.1 + 0.1 =
  // 0.2.
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.1f + 0.4f * 0.25f);
}

TEST_F(MixerSourceTest, MuteSilencesEveryVoiceButTimeKeepsAdvancing) {
  source.SetClip(ramp);
  source.Play();
  source.PlayOneShot(ConstantClip("shot", 0.5f, 50, kRate));
  source.SetMute(true);
  for (float s : Mix(30)) EXPECT_EQ(s, 0.0f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_DOUBLE_EQ(source.time(), 0.030);

  source.SetMute(false);
  // Both voices moved on 30 frames while muted: the ramp is at 0.30 and the shot, 50 frames long,
  // is still sounding.
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.30f + 0.5f);
}

TEST_F(MixerSourceTest, PauseHoldsEveryVoiceAndUnPauseResumesAtTheSamePosition) {
  source.SetClip(ramp);
  source.Play();
  source.PlayOneShot(RampClip("shot", 100, kRate));
  Mix(20);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  for (float s : Mix(50)) EXPECT_EQ(s, 0.0f);
  EXPECT_DOUBLE_EQ(source.time(), 0.020);

  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  // The main clip and the one-shot are equal ramps, both held at frame 20, hence twice 0.20.
  EXPECT_FLOAT_EQ(Mix(1)[0], 2 * 0.20f);
}

TEST_F(MixerSourceTest, LoopWrapsToTheStartWhileAOneOffEndsAndRewinds) {
  struct Case {
    bool loop;
    float frame23;
    bool playingAfter;
    double timeAfter;
  };
  // Mixing 25 frames of a 10-frame clip wraps twice when looping: output frame 23 is clip frame 3,
  // and the voice ends up at frame 5, or 0.005 s. Without the loop the sound is over after frame 9
  // and the time is back at 0.
  for (const Case& c : {Case{true, 0.3f, true, 0.005}, Case{false, 0.0f, false, 0.0}}) {
    SCOPED_TRACE(c.loop ? "loop" : "one-off");
    source.SetClip(RampClip("short", 10, kRate));
    source.SetLoop(c.loop);
    source.Play();
    const std::vector<float> out = Mix(25);
    EXPECT_FLOAT_EQ(out[9], 0.9f);
    EXPECT_FLOAT_EQ(out[23], c.frame23);
    EXPECT_EQ(source.isPlaying(), c.playingAfter);
    EXPECT_NEAR(source.time(), c.timeAfter, 1e-9);
  }
}

TEST_F(MixerSourceTest, StopEndsTheMainClipAndEveryOneShot) {
  source.SetClip(ramp);
  source.Play();
  source.PlayOneShot(ramp);
  Mix(10);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0);
  for (float s : Mix(10)) EXPECT_EQ(s, 0.0f);

  source.UnPause();  // nothing is left to resume
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(MixerSourceTest, PlayRestartsFromTheStartAndSetTimeSeeks) {
  source.SetClip(ramp);
  source.Play();
  Mix(40);
  source.Play();
  EXPECT_EQ(source.time(), 0.0);
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.0f);

  source.SetTime(0.070);
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.70f);
  source.SetTime(5.0);  // past the end: held on the last frame rather than ending early
  // The last of 100 ramp frames is number 99, with the value 0.99.
  EXPECT_FLOAT_EQ(Mix(1)[0], 0.99f);

  source.Play();
  source.SetClip(RampClip("other", 10, kRate));  // a new clip stops the old one
  EXPECT_FALSE(source.isPlaying());
  source.SetTime(0.005);  // nothing plays, so there is nothing to move
  EXPECT_EQ(source.time(), 0.0);
}

TEST_F(MixerSourceTest, BadArgumentsAreClampedOrLoggedNotFollowed) {
  Log::SetEchoToStderr(false);
  LogCapture capture;
  source.PlayOneShot(nullptr);
  EXPECT_TRUE(capture.Contains("PlayOneShot"));
  EXPECT_FALSE(source.isPlaying());

  source.SetVolume(3.0f);
  EXPECT_EQ(source.volume(), 1.0f);
  source.SetVolume(std::nanf(""));
  // NaN becomes silence rather than spreading into the mix.
  EXPECT_EQ(source.volume(), 0.0f);

  source.SetVolume(1.0f);
  source.PlayOneShot(ConstantClip("shot", 0.5f, 10, kRate), -2.0f);
  // A negative scale counts as zero; it does not invert the sound.
  EXPECT_EQ(Mix(1)[0], 0.0f);
  source.Play();  // without a clip: nothing starts
  EXPECT_EQ(source.time(), 0.0);
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine
