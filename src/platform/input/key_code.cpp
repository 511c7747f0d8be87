/*
 * Converts between KeyCode values and their text names. Both directions do arithmetic on the
 * enum's order, so the letters, the digits, F1 to F12 and the block from Escape to RightArrow must
 * each stay contiguous and in sequence in KeyCode. Matching is exact, including case.
 */
#include "platform/input/key_code.h"

#include <array>

namespace engine {
namespace {

// Entry i names the key i places after Escape, so a key added to or moved within that block of the
// enum needs the same change here.
constexpr std::array<std::string_view, 14> kNamedKeys = {
    "Escape",    "Space",      "Return",  "Backspace", "Tab",       "LeftControl", "RightControl",
    "LeftShift", "RightShift", "LeftAlt", "UpArrow",   "DownArrow", "LeftArrow",   "RightArrow"};

int Offset(KeyCode from, KeyCode key) { return static_cast<int>(key) - static_cast<int>(from); }
KeyCode Add(KeyCode from, int n) { return static_cast<KeyCode>(static_cast<int>(from) + n); }

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Add(KeyCode::A, name[0] - 'A');
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Add(KeyCode::Alpha0, name[0] - '0');
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    // "F12" gives n = 12 and so F1 + 11; "F0" and "F13" fail the range, and "F05" fails the
    // leading zero test.
    if (n >= 1 && n <= 12 && name[1] != '0') return Add(KeyCode::F1, n - 1);
    return std::nullopt;
  }
  for (size_t i = 0; i < kNamedKeys.size(); ++i) {
    if (kNamedKeys[i] == name) return Add(KeyCode::Escape, static_cast<int>(i));
  }
  return std::nullopt;
}

std::string KeyName(KeyCode key) {
  if (key >= KeyCode::A && key <= KeyCode::Z) return std::string(1, static_cast<char>('A' + Offset(KeyCode::A, key)));
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
    return std::string(1, static_cast<char>('0' + Offset(KeyCode::Alpha0, key)));
  }
  if (key >= KeyCode::F1 && key <= KeyCode::F12) return "F" + std::to_string(Offset(KeyCode::F1, key) + 1);
  if (key >= KeyCode::Escape && key <= KeyCode::RightArrow) {
    return std::string(kNamedKeys[static_cast<size_t>(Offset(KeyCode::Escape, key))]);
  }
  // Reached for None, Count and values outside the enum.
  return "None";
}

}  // namespace engine
