/*
 * Checks NoteFrequency against a table of names, where a valid one must give its frequency in Hz
 * and a malformed one an empty optional.
 */
#include "platform/audio/synth/note_names.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NoteNamesTest, NamesGiveEqualTemperedFrequenciesAndAnythingElseNothing) {
  struct Case {
    const char* name;
    double hz;  // 0: not a note
  };
  // The octave digit belongs to the letter, before the accidental: B#3 equals C4, and Cb4 falls
  // below C4 to 246.94 Hz.
  const Case cases[] = {
      {"A4", 440.0},     {"A3", 220.0},     {"C4", 261.6256},  {"C#4", 277.1826}, {"Db4", 277.1826},
      {"Bb2", 116.5409}, {"B#3", 261.6256}, {"Cb4", 246.9417}, {"C-1", 8.1758},   {"B9", 15804.27},
      {"", 0},           {"H4", 0},         {"a4", 0},         {"A", 0},          {"A10", 0},
      {"A-2", 0},        {"A4 ", 0},        {"A#b4", 0},       {"A+4", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> hz = NoteFrequency(c.name);
    ASSERT_EQ(hz.has_value(), c.hz > 0);
    if (hz) {
      EXPECT_NEAR(*hz, c.hz, c.hz * 1e-5);
    }
  }
}

}  // namespace
}  // namespace engine
