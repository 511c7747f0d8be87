#include "platform/prefs/player_prefs.h"

#include <utility>

#include "platform/prefs/memory_prefs_backend.h"

namespace engine {
namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "prefs integers are 32-bit");

PrefsBackend* installed = nullptr;

PrefsBackend& Backend() {
  static MemoryPrefsBackend builtIn;
  return installed != nullptr ? *installed : builtIn;
}

}  // namespace

void PlayerPrefs::Install(PrefsBackend* backend) { installed = backend; }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  std::optional<PrefsValue> value = Backend().Read(key);
  if (!value) return defaultValue;
  const std::int32_t* number = std::get_if<std::int32_t>(&*value);
  return number != nullptr ? *number : defaultValue;
}

bool PlayerPrefs::SetInt(std::string_view key, int value) { return Backend().WriteInt(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::optional<PrefsValue> value = Backend().Read(key);
  if (value) {
    if (std::string* text = std::get_if<std::string>(&*value)) return std::move(*text);
  }
  return std::string(defaultValue);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) { return Backend().WriteString(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) { return Backend().Read(key).has_value(); }

bool PlayerPrefs::DeleteKey(std::string_view key) { return Backend().Delete(key); }

bool PlayerPrefs::DeleteAll() { return Backend().DeleteAll(); }

std::vector<PrefsEntry> PlayerPrefs::Entries() { return Backend().Entries(); }

}  // namespace engine
