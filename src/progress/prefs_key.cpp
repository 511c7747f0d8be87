/*
 * Joins two key parts in an inline buffer, or in a heap string past 96 characters.
 */
#include "progress/prefs_key.h"

#include <charconv>
#include <cstring>

namespace evacgame {
namespace {

// A number in plain decimal, on the stack.
struct Decimal {
  explicit Decimal(int number)
      : size(static_cast<std::size_t>(std::to_chars(digits, digits + 16, number).ptr - digits)) {}
  std::string_view view() const { return {digits, size}; }

  // The longest int, -2147483648, takes 11.
  char digits[16];  // any int fits
  std::size_t size;
};

}  // namespace

PrefsKey::PrefsKey(std::string_view first, std::string_view second) {
  const std::size_t length = first.size() + second.size();
  char* at = inline_;
  if (length > kInline) {
    spilled_.resize(length);
    at = spilled_.data();
  }
  std::memcpy(at, first.data(), first.size());
  std::memcpy(at + first.size(), second.data(), second.size());
  // Points into this object's own storage, which is why copying is deleted.
  view_ = {at, length};
}

// The temporary Decimal outlives the delegated constructor, which copies its digits.
PrefsKey::PrefsKey(std::string_view word, int number) : PrefsKey(word, Decimal(number).view()) {}

}  // namespace evacgame
