#pragma once
// The static face the game calls for saved progress and settings. Every call goes
// straight to the installed backend (no cache), so a value is on disk once its setter
// returns. With no backend installed it works on a built-in, empty memory store.
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/prefs_backend.h"

namespace engine {

class PlayerPrefs {
 public:
  /// Routes every call to backend (not owned; it must outlive its installation).
  /// nullptr goes back to the built-in memory store.
  static void Install(PrefsBackend* backend);

  /// The integer under key; defaultValue when the key is missing or holds a string.
  static int GetInt(std::string_view key, int defaultValue = 0);
  /// Stores an integer, replacing any value of either type; false (logged) on failure.
  static bool SetInt(std::string_view key, int value);
  /// The string under key; defaultValue when the key is missing or holds an integer.
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  /// Stores a string, replacing any value of either type; false (logged) on failure.
  static bool SetString(std::string_view key, std::string_view value);
  /// Whether key holds a value of either type.
  static bool HasKey(std::string_view key);
  /// Removes key, if present.
  static bool DeleteKey(std::string_view key);
  /// Removes every key.
  static bool DeleteAll();
  /// Every entry sorted by key, for the state dump.
  static std::vector<PrefsEntry> Entries();
};

}  // namespace engine
