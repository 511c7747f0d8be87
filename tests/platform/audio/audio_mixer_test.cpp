/*
 * Plays generated clips through sources of a mixer and checks the samples that come out. The mixer
 * creates and destroys its sources and hands out ids, by which a test looks up a source, starts a
 * voice and then pulls sound. MixFrames returns a block of interleaved samples for close
 * comparison, while Render turns seconds into frames and passes them to a backend, which the later
 * tests replace with small fakes. Voice time and mixer time are checked apart, since a global
 * pause stops one and not the other.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/test_clips.h"

namespace engine {
namespace {

using test::ConstantClip;
using test::MixFrames;
using test::RampClip;

// Frames until the output falls silent for good.
size_t SoundingFrames(const std::vector<float>& left) {
  // Holds the position after the last non-zero sample, so a zero inside the sound does not cut the
  // count short: {0, 0.5, 0, 0.2, 0} gives 4, and pure silence gives 0.
  size_t last = 0;
  for (size_t i = 0; i < left.size(); ++i) {
    if (left[i] != 0.0f) last = i + 1;
  }
  return last;
}

TEST(AudioMixerTest, ResamplingKeepsAClipsLengthAndShape) {
  for (int clipRate : {22050, 44100, 11025, 96000}) {
    SCOPED_TRACE(clipRate);
    AudioMixer mixer;
    const size_t clipFrames = static_cast<size_t>(clipRate) / 2;  // half a second
    MixerSource& source = *mixer.GetSource(mixer.CreateSource());
    // Offset by 0.5 so the ramp's first frame is not silent.
    std::vector<float> samples(clipFrames);
    for (size_t i = 0; i < clipFrames; ++i)
      samples[i] = 0.5f + 0.5f * static_cast<float>(i) / static_cast<float>(clipFrames);
    source.PlayOneShot(std::make_shared<const AudioClip>("ramp", samples, clipRate, 1));

    // Half a second is about 24000 output frames at 48000 Hz, so 30000 leaves a silent tail in
    // which the end of the clip can be found.
    const std::vector<float> left = test::Left(MixFrames(mixer, 30000));
    // Clip frames passed per output frame: 22050 Hz gives 0.459375, and 11025 clip frames then
    // fill 24000 output frames. At 96000 Hz the step is 2, so the clip is read faster than it is
    // heard.
    const double step = clipRate / 48000.0;
    EXPECT_NEAR(static_cast<double>(SoundingFrames(left)), std::ceil(clipFrames / step), 1.0);
    // The last probe stays just inside the clip at each rate. At 11025 Hz it falls at clip
    // position 5510.2 of 5512 frames, so both neighbours needed for interpolation exist.
    for (size_t j : {0u, 1u, 777u, 12345u, 23990u}) {
      // A linear ramp survives linear interpolation exactly.
      const double expected = 0.5 + 0.5 * (static_cast<double>(j) * step) / static_cast<double>(clipFrames);
      EXPECT_NEAR(left[j], expected, 1e-5) << "output frame " << j;
    }
  }
}

// One-shots are mixed from their clip resampled once; the main voice is resampled as it
// plays. Both must sound alike to the last bit, overlapping and across uneven blocks.
TEST(AudioMixerTest, AOneShotSoundsSampleForSampleAsTheMainVoiceOfItsClip) {
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    std::vector<float> samples(3001 * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(0.37f * static_cast<float>(i)) * 0.6f;
    auto clip = std::make_shared<const AudioClip>("wave", samples, 44100, channels);
    AudioMixer played;
    AudioMixer shot;
    const MixerSourceId playedIds[2] = {played.CreateSource(), played.CreateSource()};
    const MixerSourceId shotIds[2] = {shot.CreateSource(), shot.CreateSource()};
    for (int i = 0; i < 2; ++i) {
      played.GetSource(playedIds[i])->SetClip(clip);
      played.GetSource(playedIds[i])->SetVolume(0.7f);
      shot.GetSource(shotIds[i])->SetVolume(0.7f);
    }
    played.GetSource(playedIds[0])->Play();
    shot.GetSource(shotIds[0])->PlayOneShot(clip, 1.0f);
    std::vector<float> heard;
    std::vector<float> expected;
    // The second pair of voices starts after 700 frames, while the first is still sounding. A clip
    // of 3001 frames at 44100 Hz lasts about 3267 output frames, so the second ends near 3967,
    // within the 4058 frames mixed here.
    for (size_t block : {700u, 333u, 1024u, 1u, 2000u}) {
      if (block == 333u) {
        played.GetSource(playedIds[1])->Play();
        shot.GetSource(shotIds[1])->PlayOneShot(clip, 1.0f);
      }
      const std::vector<float> a = MixFrames(played, block);
      const std::vector<float> b = MixFrames(shot, block);
      expected.insert(expected.end(), a.begin(), a.end());
      heard.insert(heard.end(), b.begin(), b.end());
    }
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], expected[i]) << "sample " << i;
    // Two silent mixers would also match sample for sample, so some sound must have been heard.
    EXPECT_NE(SoundingFrames(test::Left(heard)), 0u);
    EXPECT_FALSE(shot.GetSource(shotIds[0])->isPlaying());
  }
}

TEST(AudioMixerTest, MonoFeedsBothChannelsAndStereoKeepsThemApart) {
  AudioMixer mixer;
  MixerSource& source = *mixer.GetSource(mixer.CreateSource());
  source.PlayOneShot(ConstantClip("mono", 0.25f, 100, 48000));
  source.PlayOneShot(
      std::make_shared<const AudioClip>("stereo", std::vector<float>{0.5f, -0.5f, 0.5f, -0.5f}, 48000, 2));
  const std::vector<float> out = MixFrames(mixer, 4);
  // Output is interleaved left, right: 0.25 + 0.5 on the left, 0.25 - 0.5 on the right.
  EXPECT_FLOAT_EQ(out[0], 0.75f);
  EXPECT_FLOAT_EQ(out[1], -0.25f);
  EXPECT_FLOAT_EQ(out[6], 0.25f);  // the stereo clip has ended
  EXPECT_FLOAT_EQ(out[7], 0.25f);
}

TEST(AudioMixerTest, MasterVolumeScalesTheSumWhichIsClampedToFullScale) {
  struct Case {
    float master;
    float expected;
  };
  // The two shots sum to 1.5. A master of 0.5 gives 0.75, which shows that the volume is applied
  // before the clamp; clamping first would give 0.5.
  for (const Case& c : {Case{1.0f, 1.0f}, Case{0.5f, 0.75f}, Case{0.0f, 0.0f}, Case{7.0f, 1.0f}}) {
    SCOPED_TRACE(c.master);
    AudioMixer mixer;
    mixer.SetVolume(c.master);
    MixerSource& source = *mixer.GetSource(mixer.CreateSource());
    source.PlayOneShot(ConstantClip("loud", 0.75f, 10, 48000));
    source.PlayOneShot(ConstantClip("loud", 0.75f, 10, 48000));
    const std::vector<float> out = MixFrames(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], c.expected);
    EXPECT_FLOAT_EQ(out[1], c.expected);
  }
}

TEST(AudioMixerTest, GlobalPauseFreezesEveryVoiceWhileTheClockRuns) {
  AudioMixer mixer(1000);
  MixerSource& source = *mixer.GetSource(mixer.CreateSource());
  source.SetClip(RampClip("ramp", 100, 1000));
  source.Play();
  MixFrames(mixer, 10);
  mixer.SetPaused(true);
  for (float s : MixFrames(mixer, 50)) EXPECT_EQ(s, 0.0f);
  // The clock counts all 60 mixed frames at 1000 Hz, while the source stands at the 10 it played
  // before the pause.
  EXPECT_DOUBLE_EQ(mixer.time(), 0.060);
  EXPECT_DOUBLE_EQ(source.time(), 0.010);
  mixer.SetPaused(false);
  EXPECT_FLOAT_EQ(MixFrames(mixer, 1)[0], 0.10f);
}

TEST(AudioMixerTest, ADestroyedSourceFallsSilentAndItsIdReadsAsNone) {
  AudioMixer mixer;
  const MixerSourceId first = mixer.CreateSource();
  mixer.GetSource(first)->PlayOneShot(ConstantClip("shot", 0.5f, 100, 48000));
  mixer.DestroySource(first);
  EXPECT_EQ(mixer.GetSource(first), nullptr);
  EXPECT_EQ(mixer.GetSource(MixerSourceId{}), nullptr);
  for (float s : MixFrames(mixer, 10)) EXPECT_EQ(s, 0.0f);

  const MixerSourceId reused = mixer.CreateSource();  // takes the freed slot
  EXPECT_EQ(reused.index, first.index);
  // The slot index is the same for both, so the ids must differ in something else for the old one
  // to be told apart.
  EXPECT_NE(reused, first);
  EXPECT_EQ(mixer.GetSource(first), nullptr);
  EXPECT_NE(mixer.GetSource(reused), nullptr);
  mixer.DestroySource(first);  // stale: must not touch the newcomer
  EXPECT_EQ(mixer.sourceCount(), 1u);
}

TEST(AudioMixerTest, RenderSubmitsWholeFramesInBoundedBlocksAndCarriesTheFraction) {
  struct BlockCounter final : AudioBackend {
    void Submit(const float*, size_t frames, int rate) override {
      total += frames;
      largest = std::max(largest, frames);
      sampleRate = rate;
    }
    size_t total = 0;
    size_t largest = 0;
    int sampleRate = 0;
  };
  AudioMixer mixer(10000);
  BlockCounter backend;
  // Each call is worth 166.67 frames at 10000 Hz. Dropping the fraction each time would give 498
  // instead of 500.
  for (int frame = 0; frame < 3; ++frame) mixer.Render(1.0 / 60.0, backend);
  EXPECT_EQ(backend.total, 500u);  // 3 x 166.67 frames, none lost to rounding
  EXPECT_EQ(backend.sampleRate, 10000);

  // A negative or NaN duration must add no frames and must not spoil the carried fraction.
  mixer.Render(-1.0, backend);
  mixer.Render(std::nan(""), backend);
  mixer.Render(60.0, backend);  // a stall is not made up
  // The 60 s call yields just 2500 frames, a quarter of a second at this rate.
  EXPECT_EQ(backend.total, 500u + 2500u);
  EXPECT_EQ(backend.largest, AudioMixer::kBlockFrames);
  // 3000 frames at 10000 Hz: the clock follows the frames submitted, not the seconds asked for.
  EXPECT_DOUBLE_EQ(mixer.time(), 0.300);
}

}  // namespace
// With no one listening the mixer makes no sound, but every voice keeps its time: a
// one-shot, a main voice and a paused one end (or stand) on the very frame they would have.
TEST(AudioMixerTest, ABackendThatDoesNotListenGetsNoBlocksYetSoundsEndOnTime) {
  struct Deaf final : AudioBackend {
    void Submit(const float*, size_t, int) override { ++blocks; }
    bool listens() const override { return false; }
    int blocks = 0;
  };
  struct Voices {
    // Must stay the first member, because the initializers of the ids below call it.
    AudioMixer mixer{48000};
    MixerSourceId shot = mixer.CreateSource();
    MixerSourceId main = mixer.CreateSource();
    MixerSourceId held = mixer.CreateSource();
    Voices() {
      mixer.GetSource(shot)->PlayOneShot(ConstantClip("shot", 0.5f, 7000, 44100));
      MixerSource& played = *mixer.GetSource(main);
      played.SetClip(ConstantClip("main", 0.25f, 20000, 22050));
      played.Play();
      MixerSource& paused = *mixer.GetSource(held);
      paused.SetClip(ConstantClip("held", 0.25f, 100, 48000));
      paused.Play();
      paused.Pause();
    }
    // Flags are turned into doubles so that one vector comparison covers the whole state.
    std::vector<double> State() {
      return {static_cast<double>(mixer.GetSource(shot)->isPlaying()),
              static_cast<double>(mixer.GetSource(main)->isPlaying()), mixer.GetSource(main)->time(),
              mixer.GetSource(held)->time()};
    }
  };
  Voices heard;
  Voices unheard;
  RecordingAudioBackend recorder;
  Deaf deaf;
  // 90 frames make 1.5 s, longer than the shot (7000 / 44100, about 0.16 s) and the main clip
  // (20000 / 22050, about 0.91 s), so both endings fall inside the run.
  for (int frame = 0; frame < 90; ++frame) {
    heard.mixer.Render(1.0 / 60.0, recorder);
    unheard.mixer.Render(1.0 / 60.0, deaf);
    ASSERT_EQ(unheard.State(), heard.State()) << "frame " << frame;
  }
  EXPECT_EQ(deaf.blocks, 0);
  EXPECT_DOUBLE_EQ(unheard.mixer.time(), heard.mixer.time());
  EXPECT_EQ(heard.State(), (std::vector<double>{0.0, 0.0, 0.0, 0.0}));  // played out; the paused one held at 0
}

}  // namespace engine
