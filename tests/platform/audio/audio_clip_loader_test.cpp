/*
 * Writes one good WAV and one cut-off WAV into a scratch content folder, registers the clip loader
 * on a Resources rooted there, and loads each path twice. The checks cover the clip, the caching
 * and the number of errors logged. The end passes bytes straight to LoadAudioClip, with no file
 * involved.
 */
#include "platform/audio/audio_clip_loader.h"

#include <gtest/gtest.h>

#include "platform/audio/wav_codec.h"
#include "platform/content/content_files.h"
#include "platform/content/resources.h"
#include "platform/log/log.h"

namespace engine {
namespace {

TEST(AudioClipLoaderTest, ClipsLoadByResourcePathAndBadOnesGiveOneLineOnce) {
  test_support::ScratchDir dir;
  test::WriteContentFile(dir, "resources/Sfx/Beep.wav",
                         WavCodec::Encode16(AudioClip("beep", std::vector<float>(441, 0.5f), 44100, 1)));
  test::WriteContentFile(dir, "resources/Sfx/Broken.wav", std::string("RIFF\x04"));
  Resources resources(dir / "");
  RegisterAudioClipLoader(resources);

  struct Case {
    const char* path;
    bool loads;
    size_t errors;
  };
  const Case cases[] = {
      {"Sfx/Beep", true, 0},
      {"Sfx/Beep.wav", true, 0},
      {"Sfx/Missing", false, 0},  // the caller names what is missing
      {"../resources/Sfx/Beep", false, 0},
      {"Sfx/Broken", false, 1},
  };
  Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture capture;
    const auto clip = resources.Load<AudioClip>(c.path);
    EXPECT_EQ(clip != nullptr, c.loads);
    EXPECT_EQ(resources.Load<AudioClip>(c.path), clip);  // cached, misses included
    // Counted after both loads, so the 1 for the broken file also shows that the cached miss logs
    // nothing more.
    EXPECT_EQ(capture.Count(LogLevel::Error), c.errors);
    if (clip) {
      EXPECT_EQ(clip->name(), c.path);
      // 441 mono frames at 44100 Hz last 0.01 s.
      EXPECT_DOUBLE_EQ(clip->length(), 0.01);
    }
  }
  LogCapture capture;
  EXPECT_EQ(LoadAudioClip("Sfx/Inline", std::string_view("not a wav file")), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains("cannot load 'Sfx/Inline'"));
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine
