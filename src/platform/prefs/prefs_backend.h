#pragma once
// Storage behind PlayerPrefs: a flat map from key to a 32-bit integer or a string.
// Implementations: MemoryPrefsBackend (tests, fallback), SqlitePrefsBackend (desktop,
// headless), browser local storage (web). Single-threaded, like the rest of the engine.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A stored value: an integer or a string (kept as raw bytes, normally UTF-8).
using PrefsValue = std::variant<std::int32_t, std::string>;

struct PrefsEntry {
  std::string key;
  PrefsValue value = std::int32_t{0};

  bool operator==(const PrefsEntry&) const = default;
};

class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;

  /// The value stored under key, or nullopt when there is none (or the read failed).
  virtual std::optional<PrefsValue> Read(std::string_view key) = 0;
  /// Stores an integer under key, replacing a value of either type; durable once it returns true.
  virtual bool WriteInt(std::string_view key, std::int32_t value) = 0;
  /// Stores a string under key, replacing a value of either type; durable once it returns true.
  virtual bool WriteString(std::string_view key, std::string_view value) = 0;
  /// Removes key; removing a missing key succeeds.
  virtual bool Delete(std::string_view key) = 0;
  /// Removes every key.
  virtual bool DeleteAll() = 0;
  /// Every entry, sorted by key bytes (for the state dump).
  virtual std::vector<PrefsEntry> Entries() = 0;
};

}  // namespace engine
