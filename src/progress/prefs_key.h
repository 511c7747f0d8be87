#pragma once
// PrefsKey: a store key made of two parts (a fixed word and an id, either way round, or a
// word and a number), put together in place. Some keys are read many times a frame (a gun's
// bullets by the HUD, its damage at each shot), and a string built for every read goes to
// the heap once it outgrows the small-string buffer. It is read as the string_view the
// store takes, and lives only as long as the statement that reads it.
#include <cstddef>
#include <string>
#include <string_view>

namespace evacgame {

class PrefsKey {
 public:
  PrefsKey(std::string_view first, std::string_view second);
  /// The word, then the number in plain decimal.
  PrefsKey(std::string_view word, int number);
  PrefsKey(const PrefsKey&) = delete;
  PrefsKey& operator=(const PrefsKey&) = delete;

  operator std::string_view() const { return view_; }  // NOLINT: read where a key is taken

 private:
  static constexpr std::size_t kInline = 96;
  char inline_[kInline];
  std::string spilled_;  ///< a key longer than inline_
  std::string_view view_;
};

}  // namespace evacgame
