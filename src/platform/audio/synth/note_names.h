#pragma once
// Note names in scientific pitch notation ("A4" = 440 Hz, "C4" middle C, "F#3", "Bb2"),
// tuned in equal temperament.
#include <optional>
#include <string_view>

namespace engine {

/// The note's frequency in Hz, or nothing when the text is not a note from C-1 to B9.
std::optional<double> NoteFrequency(std::string_view name);

}  // namespace engine
