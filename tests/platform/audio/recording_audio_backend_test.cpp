/*
 * Checks what the recording backend remembers from a mixer. It is attached in two roles: as
 * observer it is told of each playback start, and as the backend given to Render it receives the
 * mixed blocks. Starts and the count of submitted frames are kept regardless, while the samples
 * themselves are stored once that is switched on.
 */
#include "platform/audio/recording_audio_backend.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/test_clips.h"

namespace engine {
namespace {

using test::ConstantClip;

TEST(RecordingAudioBackendTest, StartsTellClipSourceMixerTimeAndEffectiveVolume) {
  AudioMixer mixer(1000);
  RecordingAudioBackend recorder;
  mixer.SetObserver(&recorder);
  mixer.SetVolume(0.5f);
  const MixerSourceId musicId = mixer.CreateSource();
  const MixerSourceId gunId = mixer.CreateSource();
  MixerSource& music = *mixer.GetSource(musicId);
  MixerSource& gun = *mixer.GetSource(gunId);

  music.SetClip(ConstantClip("Music/theme", 0.1f, 5000, 1000));
  music.SetVolume(0.8f);
  music.SetLoop(true);
  music.Play();
  // Renders 250 frames at 1000 Hz, which moves the mixer clock so that the gun's starts are
  // stamped 0.25.
  mixer.Render(0.25, recorder);
  gun.SetVolume(0.6f);
  gun.PlayOneShot(ConstantClip("Sounds/shot", 0.1f, 10, 1000), 0.5f);
  gun.SetMute(true);
  gun.PlayOneShot(ConstantClip("Sounds/shot", 0.1f, 10, 1000));

  struct Expected {
    const char* clip;
    MixerSourceId source;
    double time;
    float volume;
    float effectiveVolume;
    bool oneShot;
  };
  // The volume is source times shot scale, and the effective volume also takes in the master of
  // 0.5 and the mute. The first shot has 0.6 x 0.5 = 0.3, then 0.15; the muted one keeps 0.6 but
  // has an effective 0.
  const Expected expected[] = {
      {"Music/theme", musicId, 0.0, 0.8f, 0.4f, false},
      {"Sounds/shot", gunId, 0.25, 0.3f, 0.15f, true},
      {"Sounds/shot", gunId, 0.25, 0.6f, 0.0f, true},
  };
  ASSERT_EQ(recorder.starts().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const PlaybackStart& got = recorder.starts()[i];
    EXPECT_EQ(got.clip, expected[i].clip);
    EXPECT_EQ(got.source, expected[i].source);
    EXPECT_DOUBLE_EQ(got.time, expected[i].time);
    EXPECT_FLOAT_EQ(got.volume, expected[i].volume);
    EXPECT_FLOAT_EQ(got.effectiveVolume, expected[i].effectiveVolume);
    EXPECT_EQ(got.oneShot, expected[i].oneShot);
  }
  EXPECT_EQ(recorder.StartsOf("Sounds/shot").size(), 2u);
  EXPECT_EQ(recorder.framesSubmitted(), 250u);
}

TEST(RecordingAudioBackendTest, KeepsTheMixedSamplesOnlyWhenAsked) {
  AudioMixer mixer(1000);
  RecordingAudioBackend recorder;
  mixer.GetSource(mixer.CreateSource())->PlayOneShot(ConstantClip("tone", 0.5f, 1000, 1000));
  mixer.Render(0.01, recorder);
  EXPECT_TRUE(recorder.samples().empty());
  recorder.SetKeepSamples(true);
  mixer.Render(0.01, recorder);
  // Ten stereo frames from the second render; the first ten were counted but not kept.
  ASSERT_EQ(recorder.samples().size(), 20u);
  EXPECT_FLOAT_EQ(recorder.samples()[19], 0.5f);
  EXPECT_EQ(recorder.framesSubmitted(), 20u);
}

}  // namespace
}  // namespace engine
