/*
 * Turns a note name into a semitone number, then into Hz, refusing text left over after the
 * octave.
 */
#include "platform/audio/synth/note_names.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<double> NoteFrequency(std::string_view name) {
  constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kLetterSemitones[name[0] - 'A'];
  name.remove_prefix(1);
  if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
    // May leave 0 to 11: "Cb4" gives -1, hence 59, the same as "B3".
    semitone += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  int octave = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), octave);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  if (octave < -1 || octave > 9) return std::nullopt;
  // "A4" gives 5 * 12 + 9 = 69, the 440 Hz reference.
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

}  // namespace engine
