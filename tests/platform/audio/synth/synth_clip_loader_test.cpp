/*
 * Tests the path from a resource name or JSON text to a finished clip, and the log lines left when
 * that fails. Scratch content shows which file wins for a name, a table of faulty texts pins the
 * error wording, and an outside JSON corpus checks that odd input is turned down. The last test
 * loads the sounds and music in the content folder and measures them. LogCapture is created afresh
 * for each input, so the line counts belong to that input alone.
 */
#include "platform/audio/synth/synth_clip_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/audio_clip_loader.h"
#include "platform/audio/synth/synth_test_clips.h"
#include "platform/audio/wav_codec.h"
#include "platform/content/content_files.h"
#include "platform/content/resources.h"
#include "platform/log/log.h"

namespace engine {
namespace {

// Lasts 0.0625 + 0.125 + 0.0625 = 0.25 s. These are exact binary fractions, so the length can be
// compared without a tolerance.
constexpr const char* kBeep = R"({"voices": [{"envelope": {"attack": 0.0625, "decay": 0.125, "release": 0.0625}}]})";
// One bar of four beats at 120 lasts 2 s, far enough from the beep's 0.25 s for the length alone
// to tell which file was loaded.
constexpr const char* kBeat = R"({"tempo": 120, "bars": 1, "instruments": {"kick": {"voices": [{"pitch": 60}]}},
                                   "tracks": [{"instrument": "kick", "hits": "X...X...X...X..."}]})";

TEST(SynthClipLoaderTest, AResourcePathFindsItsWavThenItsPatchThenItsMusic) {
  test_support::ScratchDir dir;
  // 441 frames at 44100 Hz make 0.01 s, a length that neither JSON file gives.
  test::WriteContentFile(dir, "resources/Sfx/Recorded.wav",
                         WavCodec::Encode16(AudioClip("r", std::vector<float>(441, 0.5f), 44100, 1)));
  test::WriteContentFile(dir, "resources/Sfx/Recorded.synth.json", kBeep);
  test::WriteContentFile(dir, "resources/Sfx/Both.synth.json", kBeep);
  test::WriteContentFile(dir, "resources/Sfx/Both.music.json", kBeat);
  test::WriteContentFile(dir, "resources/Music/Beat.music.json", kBeat);
  test::WriteContentFile(dir, "resources/Sfx/Only.synth.json", kBeep);
  Resources resources(dir / "");
  RegisterAudioClipLoader(resources);
  struct Case {
    const char* path;
    double length;  // 0: no clip
  };
  // The length shows the winner: Recorded has a WAV and a patch and must give 0.01, Both has a
  // patch and music and must give 0.25. Only.synth.json exists, yet a path with an extension, or
  // one that climbs out through "..", must not reach it.
  const Case cases[] = {
      {"Sfx/Recorded", 0.01}, {"Sfx/Both", 0.25},  {"Music/Beat", 2.0},
      {"Sfx/Missing", 0},     {"Sfx/Only.wav", 0}, {"../resources/Sfx/Only", 0},
  };
  // Keeps the messages of expected failures out of the test output; LogCapture still has to see
  // them.
  Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture capture;
    const auto clip = resources.Load<AudioClip>(c.path);
    // A failed match stops the test here, before the clip is used.
    ASSERT_EQ(clip != nullptr, c.length > 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);  // a miss is the caller's to name
    if (clip) {
      EXPECT_EQ(clip->name(), c.path);
      EXPECT_DOUBLE_EQ(clip->length(), c.length);
    }
  }
  Log::SetEchoToStderr(true);
}

TEST(SynthClipLoaderTest, ABadFileGivesOneErrorLineNamingItsJsonPath) {
  struct Case {
    bool music;
    // A view with an explicit length, because one case ends in a NUL byte. That text has 16
    // visible characters and is given as 17, where a plain C string would stop at the NUL and hide
    // the fault.
    std::string_view json;
    // The start of the message after the file name: the JSON path of the fault, mostly with some
    // of its wording. It is matched as a substring, so the rest of the message may change.
    const char* path;
  };
  // Some rows rest on defaults and sums. "C4:17" is too long because a track without "bars" has 4
  // x 4 = 16 beats. Tempo 20 with 10 bars is 40 beats of 3 s, so 120 s. There a 16-beat echo
  // repeats every 48 s, and at feedback 0.9 it needs about 66 repeats to fall to a thousandth,
  // some 26 times round the loop.
  const Case cases[] = {
      {false, R"({"voices": [)", "$: not valid JSON"},
      {false, std::string_view("{\"voices\": [{}]}\0", 17), "$: not valid JSON"},
      {false, R"([1, 2])", "$: expected an object"},
      {false, R"({})", "$.voices: expected a list"},
      {false, R"({"voices": [{"wav": "sine"}]})", "$.voices[0].wav: unknown field"},
      {false, R"({"voices": [{"gain": "loud"}]})", "$.voices[0].gain: expected a number"},
      {false, R"({"voices": [{"wave": "sawtooth"}]})", "$.voices[0].wave: expected one of"},
      {false, R"({"voices": [{"pitch": "H2"}]})", "$.voices[0].pitch: expected a frequency"},
      {false, R"({"voices": [{"pitch": {"end": 100}}]})", "$.voices[0].pitch.start"},
      {false, R"({"voices": [{"filter": {"type": "bandpass", "poles": 1}}]})", "$.voices[0].filter.poles"},
      {false, R"({"voices": [{"crush": {"bits": 0}}]})", "$.voices[0].crush.bits"},
      {false, R"({"voices": [{"envelope": {"decay": 10, "hold": 5}}]})", "$.voices[0]: the voice lasts"},
      {false, R"({"length": 11, "voices": [{}]})", "$.length: expected a number from"},
      {false, R"({"sampleRate": 22050, "voices": [{}]})", "$.sampleRate: expected 44100 or 48000"},
      {false, R"({"loop": true, "voices": [{}]})", "$.length: a loop needs its length"},
      // Several faults still make one line: the first.
      {false, R"({"peak": 7, "voices": [{"gain": "x", "wave": "y"}]})", "$.peak"},
      {true, R"({"tempo": 60, "bars": 40, "instruments": {"a": {"voices": [{}]}}, "tracks": []})", "$.bars"},
      {true, R"({"instruments": {"a": {"length": 1, "voices": [{}]}}})", "$.instruments.a.length: unknown field"},
      {true, R"({"instruments": {"a": {"voices": [{}]}}, "tracks": [{"instrument": "b", "notes": "C4"}]})",
       "$.tracks[0].instrument"},
      {true, R"({"instruments": {"a": {"voices": [{}]}}, "tracks": [{"instrument": "a", "notes": ["C4", "C4:x"]}]})",
       "$.tracks[0].notes[1]: 'C4:x'"},
      {true, R"({"instruments": {"a": {"voices": [{}]}}, "tracks": [{"instrument": "a", "notes": "C4+Q4"}]})",
       "$.tracks[0].notes: 'C4+Q4'"},
      {true, R"({"instruments": {"a": {"voices": [{}]}}, "tracks": [{"instrument": "a", "hits": "X..q"}]})",
       "$.tracks[0].hits: 'q'"},
      {true, R"({"instruments": {"a": {"voices": [{}]}}, "tracks": [{"instrument": "a", "notes": "C4:17"}]})",
       "$.tracks[0]: the track lasts 17 beats"},
      {true, R"({"instruments": {"a": {"voices": [{}]}}, "tracks": [{"instrument": "a", "notes": "C4", "hits": "X"}]})",
       "$.tracks[0]: a track has either notes or hits"},
      // 16 voices x 8 notes x 120 s is far more than a load may spend.
      {true, R"({"tempo": 20, "bars": 10, "instruments": {"pad": {"voices": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
          {}, {}, {}, {}, {}]}}, "tracks": [{"instrument": "pad", "notes": "C4+D4+E4+F4+G4+A4+B4+C5:40"}]})",
       "$.tracks[0]: the music sounds"},
      // A long, high-feedback echo runs round a two-minute loop dozens of times.
      {true, R"({"tempo": 20, "bars": 10, "instruments": {"a": {"voices": [{}]}},
          "tracks": [{"instrument": "a", "notes": "C4", "echo": {"beats": 16, "feedback": 0.9}}]})",
       "$.tracks[0]: the music sounds"},
  };
  Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LogCapture capture;
    // Built from the view's length, so the NUL byte in the second case survives into the loader.
    const std::string json(c.json);
    EXPECT_EQ(c.music ? test::MusicClip(json) : test::SynthClip(json), nullptr);
    // Must stop the test on a mismatch, since the failure message below reads the first captured
    // line.
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    // These names must match the ones SynthClip and MusicClip pass to the loader.
    const std::string file = c.music ? "resources/Music/Test.music.json: " : "resources/Sounds/Test.synth.json: ";
    EXPECT_TRUE(capture.Contains(file + c.path)) << capture.Lines()[0].text;
  }
  Log::SetEchoToStderr(true);
}

// The shared JSON conformance corpus beside the checkouts, read as sound and as music files:
// valid JSON or not, none is a patch, so each gives exactly one line naming it, and none crashes.
TEST(SynthClipLoaderTest, EveryConformanceCorpusFileIsRejectedWithOneLineAndNothingCrashes) {
  // The corpus lies next to the source folder, not inside it, so a checkout on its own skips this
  // test instead of failing.
  const std::filesystem::path corpus = std::filesystem::path(EVAC_SOURCE_DIR).parent_path() / "shared" / "data";
  if (!std::filesystem::is_directory(corpus)) GTEST_SKIP() << "no JSON corpus at " << corpus;
  size_t files = 0;
  Log::SetEchoToStderr(false);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    ++files;
    const std::string bytes = test_support::ReadFile(entry.path().string());
    const std::string name = entry.path().filename().string();
    // The flag picks the format the bytes are read as, so both parsers meet each file.
    for (const bool music : {false, true}) {
      SCOPED_TRACE(name + (music ? " as music" : " as a sound"));
      LogCapture capture;
      // The bare file name stands in for the content path, which lets the check below find it in
      // the error line.
      EXPECT_EQ(LoadSynthClip("Sounds/Corpus", name, bytes, music), nullptr);
      EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
      EXPECT_TRUE(capture.Contains(name));
    }
  }
  Log::SetEchoToStderr(true);
  // Without this, a folder that holds no .json files would pass with nothing tested.
  EXPECT_GT(files, 0u);
}

// The game's own sounds, as the game asks for them.
const char* const kGameSounds[] = {
    "Sounds/Shot_Pistol", "Sounds/Shot_Rifle",      "Sounds/Shot_Shotgun",  "Sounds/Shot_Heavy", "Sounds/Shot_Sniper",
    "Sounds/Shot_Laser",  "Sounds/Reload",          "Sounds/Reload_Shell",  "Sounds/Swap",       "Sounds/Empty",
    "Sounds/Melee_Swing", "Sounds/Melee_Hit",       "Sounds/Hurt",          "Sounds/Enemy_Hurt", "Sounds/Enemy_Die",
    "Sounds/Explosion",   "Sounds/Grenade_Throw",   "Sounds/Rocket_Launch", "Sounds/Coin",       "Sounds/Pickup_Health",
    "Sounds/Pickup_Ammo", "Sounds/Click",           "Sounds/Pause",         "Sounds/Victory",    "Sounds/Failure",
    "Sounds/Purchase",    "Sounds/Helicopter_Loop", "Music/Menu",           "Music/Map",         "Music/Level",
};

// The enemies' sounds: per kind, how many ShowUp, Hit and Die variants (numbered from 1 when there
// are several) and whether it has an Attack; then the effects the kinds share. A gap in the
// numbering would leave one variant silent.
struct EnemyKindSounds {
  const char* kind;
  // With a count of 1 the file name carries no number; from 2 upwards the names end in _1, _2 and
  // so on.
  int showUps;
  int hits;
  int dies;
  bool attack;
};
const EnemyKindSounds kEnemyKinds[] = {
    {"Grunt", 2, 3, 2, true},  {"Runner", 2, 3, 2, true}, {"Brute", 2, 2, 2, true},   {"Bloater", 2, 2, 2, false},
    {"Hazmat", 2, 2, 2, true}, {"Gunner", 2, 2, 2, true}, {"Warlord", 1, 2, 2, true},
};
const char* const kEnemyEffects[] = {"Spawn_Burrow", "Bloater_Burst", "Canister_Break", "Freeze",
                                     "Shock",        "Poison",        "Body_Vanish"};

// Spells out the paths the table stands for. Grunt with two ShowUps gives
// Sounds/Enemies/Grunt_ShowUp_1 and Grunt_ShowUp_2, while Warlord with one gives plain
// Warlord_ShowUp.
std::vector<std::string> EnemySoundPaths() {
  std::vector<std::string> paths;
  for (const EnemyKindSounds& k : kEnemyKinds) {
    const std::string base = std::string("Sounds/Enemies/") + k.kind + "_";
    const std::pair<const char*, int> counts[] = {{"ShowUp", k.showUps}, {"Hit", k.hits}, {"Die", k.dies}};
    for (const auto& [sound, count] : counts) {
      for (int i = 1; i <= count; ++i) paths.push_back(base + sound + (count > 1 ? "_" + std::to_string(i) : ""));
    }
    if (k.attack) paths.push_back(base + "Attack");
  }
  for (const char* effect : kEnemyEffects) paths.push_back(std::string("Sounds/Enemies/") + effect);
  return paths;
}

// Every patch and music file under the content's Sounds and Music folders, as resource paths.
std::set<std::string> ContentSoundPaths(const std::filesystem::path& resources) {
  // A set holds a name once even if it has both a patch and a music file, and it gives the test a
  // stable order whatever order the directory is walked in.
  std::set<std::string> paths;
  for (const char* folder : {"Sounds", "Music"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / folder)) {
      // The generic form uses forward slashes on all platforms, as the names in the lists above
      // do.
      const std::string file = std::filesystem::relative(entry.path(), resources).generic_string();
      for (const std::string extension : {".synth.json", ".music.json"}) {
        // The whole double extension is cut off here, because a filesystem stem would drop only
        // ".json" and leave ".synth" on the name. Files with other endings are passed over.
        if (file.ends_with(extension)) paths.insert(file.substr(0, file.size() - extension.size()));
      }
    }
  }
  return paths;
}

TEST(SynthClipLoaderTest, EveryGameSoundAndMusicLoadsCleanlyAndPlaysWithoutClicks) {
  const std::filesystem::path content = std::filesystem::path(EVAC_SOURCE_DIR) / "content";
  // What is tested comes from the disk, so a new sound is measured without being listed. The two
  // lists serve only to show that the names the game needs are there.
  std::set<std::string> paths = ContentSoundPaths(content / "resources");
  for (const char* sound : kGameSounds) EXPECT_TRUE(paths.contains(sound)) << sound << " is missing";
  for (const std::string& sound : EnemySoundPaths()) EXPECT_TRUE(paths.contains(sound)) << sound << " is missing";
  Resources resources(content.string());
  RegisterAudioClipLoader(resources);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    LogCapture capture;
    const auto clip = resources.Load<AudioClip>(path);
    ASSERT_NE(clip, nullptr);
    // Counts lines of all levels, so a file that loads with a mere warning fails too.
    EXPECT_EQ(capture.Lines().size(), 0u);
    const bool music = path.starts_with("Music/");
    // The source is read a second time because the checks need fields the clip does not carry: the
    // loop flag, tempo and bars.
    const nlohmann::json source = *resources.ReadJson("resources/" + path + (music ? ".music.json" : ".synth.json"));
    // Music counts as a loop with no flag of its own; a patch must ask for it.
    const bool loops = music || source.value("loop", false);
    const size_t n = clip->frames();
    ASSERT_GT(n, 0u);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_TRUE(clip->sampleRate() == 44100 || clip->sampleRate() == 48000);
    EXPECT_LE(test::Peak(*clip), 1.0f);
    EXPECT_GT(test::Peak(*clip), 0.3f);
    // A mean away from zero would shift the speaker's rest position and cost headroom.
    EXPECT_NEAR(test::Mean(*clip), 0.0, 0.005);
    if (loops) {
      // Seamless: the end runs into the start by no more than a step of the loop itself.
      float largestStep = 0.0f;
      // The largest jump between neighbouring frames is the sound's own measure of a normal step,
      // so a noisy loop is allowed a bigger one at the seam than a smooth loop.
      for (size_t i = 1; i < n; ++i)
        largestStep = std::max(largestStep, std::abs(clip->Sample(i, 0) - clip->Sample(i - 1, 0)));
      EXPECT_LE(std::abs(clip->Sample(n - 1, 0) - clip->Sample(0, 0)), largestStep);
    } else {
      // A one-shot must begin and end near zero, or starting and stopping it would click.
      EXPECT_LT(std::abs(clip->Sample(0, 0)), 1e-3f);
      EXPECT_LT(std::abs(clip->Sample(n - 1, 0)), 1e-3f);
      // A one-shot that rings on past 3 s outlasts whatever it marks.
      EXPECT_LT(clip->length(), 3.0);
    }
    if (music) {
      // The fallbacks have to agree with those of the music loader. A file that gives none of the
      // three fields is 4 x 4 x 60 / 120 = 8 s long and fails the 16 s minimum below.
      const double seconds =
          source.value("bars", 4) * source.value("beatsPerBar", 4) * 60.0 / source.value("tempo", 120.0);
      // Rounded to the nearest frame, the same rule by which 9.278 s at 48000 Hz becomes 445361
      // frames in the music renderer's test.
      EXPECT_EQ(n, static_cast<size_t>(std::llround(seconds * clip->sampleRate())));
      EXPECT_GE(seconds, 16.0);
      EXPECT_LE(seconds, 30.0);
    }
  }
}

}  // namespace
}  // namespace engine
