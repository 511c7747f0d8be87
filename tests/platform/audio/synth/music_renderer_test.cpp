/*
 * Renders short scores from JSON text through the loader and measures the clips that come back.
 * Score wraps a head, tracks and extra instruments around one shared sine patch, and MusicClip
 * turns the text into samples. The tests then check the clip's length, when and at what frequency
 * notes sound, and whether a release that outlasts the loop is folded back into its start.
 */
#include "platform/audio/synth/music_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/synth/synth_test_clips.h"

namespace engine {
namespace {

using test::MusicClip;

const char* const kSine = R"({"voices": [{"envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.01}}]})";

// The pieces are joined as they stand, so a non-empty head must end with a comma and extra
// instruments must begin with one.
std::string Score(const std::string& head, const std::string& tracks, const std::string& instruments = "") {
  return "{" + head + R"("instruments": {"sine": )" + kSine + instruments + R"(}, "tracks": [)" + tracks + "]}";
}

TEST(MusicRendererTest, ALoopLastsExactlyItsBars) {
  struct Case {
    const char* head;
    size_t frames;
  };
  // Frames are beats x 60 / tempo x rate: 2 bars of 4 beats at 120 give 4 s, or 176400 frames. The
  // last case has 15 beats at 97, which is 445360.8 frames and rounds up to 445361.
  const Case cases[] = {
      {R"("tempo": 120, "bars": 2, )", 176400},                                        // 4 s
      {R"("tempo": 140, "bars": 16, )", 1209600},                                      // 27.43 s, whole frames
      {R"("tempo": 97, "beatsPerBar": 3, "bars": 5, "sampleRate": 48000, )", 445361},  // 9.278 s, rounded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    const auto clip = MusicClip(Score(c.head, R"({"instrument": "sine", "notes": "A4:2"})"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), c.frames);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_LE(test::Peak(*clip), 1.0f);
  }
}

TEST(MusicRendererTest, NotesAndHitsSoundAtTheirBeatAndPitch) {
  // One beat a second; the tone is measured inside beat 1 (0.1 s to 0.9 s of it).
  struct Case {
    const char* track;
    double hz;
  };
  // Each row must put its tone in beat 1, counting from 0. Hits "..x....." with step 0.5 strike at
  // 2 x 0.5 = 1, and lengths 1/3 and 2/3 together fill that one beat.
  const Case cases[] = {
      {R"({"instrument": "sine", "notes": "r A4 r r"})", 440},
      {R"({"instrument": "sine", "notes": ["r:0.5 r:0.5", "A3:1 r:2"]})", 220},
      {R"({"instrument": "sine", "notes": "r:.5 | r:1/2 A4:1/3 A4:2/3 r:2"})", 440},
      {R"({"instrument": "sine", "notes": "r:1 A3:1", "transpose": 12})", 440},
      {R"({"instrument": "sine", "notes": "r:1 E5:1 r:2"})", 659.26},
      {R"({"instrument": "low", "notes": "r:1 A3:1 r:2"})", 440},            // its root is A3
      {R"({"instrument": "beep", "hits": "..x.....", "step": 0.5})", 1000},  // a hit keeps the patch's pitch
      {R"({"instrument": "sine", "notes": "r A4:1", "echo": {"beats": 2, "mix": 0.5}})", 440},
  };
  const std::string instruments =
      R"(, "low": {"root": "A3", "voices": [{"envelope": {"decay": 0, "sustain": 1}}]},
         "beep": {"voices": [{"pitch": 1000, "envelope": {"decay": 0, "sustain": 1, "hold": 1}}]})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.track);
    const auto clip = MusicClip(Score(R"("tempo": 60, "bars": 1, )", c.track, instruments));
    ASSERT_NE(clip, nullptr);
    const size_t second = 44100;
    // Leaving out 0.1 s at both ends keeps attack and release out of the count.
    EXPECT_NEAR(test::CrossingRate(*clip, second + 4410, 2 * second - 4410), c.hz, c.hz * 0.01);
    float before = 0.0f;
    // From 0.1 s: the echo of beat 3 may release into the loop's first milliseconds.
    for (size_t i = 4410; i < second - 100; ++i) before = std::max(before, std::abs(clip->Sample(i, 0)));
    EXPECT_LT(before, 1e-3f) << "sound before the first note";
  }
}

TEST(MusicRendererTest, ANoteRingingPastTheEndCarriesOnFromTheStart) {
  const auto clip = MusicClip(R"({"tempo": 60, "bars": 1, "instruments": {"pad":
      {"voices": [{"pitch": 110, "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 1}}]}},
      "tracks": [{"instrument": "pad", "notes": "r:3 A4:1"}]})");
  ASSERT_NE(clip, nullptr);
  ASSERT_EQ(clip->frames(), 4u * 44100u);
  // The note ends with the loop at 4 s, so its 1 s release can only be heard from frame 0 on. Two
  // nearby frames are added so that one zero crossing does not look like silence.
  EXPECT_GT(std::abs(clip->Sample(4410, 0)) + std::abs(clip->Sample(4420, 0)), 0.05f);  // the release, wrapped
  EXPECT_LT(std::abs(clip->Sample(0, 0) - clip->Sample(clip->frames() - 1, 0)), 0.05f);
}

}  // namespace
}  // namespace engine
