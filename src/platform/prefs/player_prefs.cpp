/*
 * Forwards preference calls to the installed backend, or to a built-in memory store, and gives the
 * caller's default for missing or wrongly typed values. The installed pointer and the set of
 * reported keys are shared, unsynchronised globals, so calls belong on one thread.
 */
#include "platform/prefs/player_prefs.h"

#include <set>
#include <string>
#include <utility>

#include "platform/log/log.h"
#include "platform/log/printable_text.h"
#include "platform/prefs/memory_prefs_backend.h"

namespace engine {
namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "prefs integers are 32-bit");

PrefsBackend* installed = nullptr;
// Keys already reported as holding the other type: the game reads some of them every
// frame, and one line says all there is to say.
std::set<std::string, std::less<>> reportedKeys;

PrefsBackend& Backend() {
  // Lives until the program ends, so values written before a backend was installed are there again
  // after Install(nullptr).
  static MemoryPrefsBackend builtIn;
  return installed != nullptr ? *installed : builtIn;
}

void ReportWrongType(std::string_view key, const char* held, const std::string& defaultValue) {
  if (reportedKeys.contains(key)) return;
  reportedKeys.emplace(key);
  Log::Warning("prefs: " + Quoted(key) + " holds " + held + ", so it reads as its default " + defaultValue);
}

}  // namespace

void PlayerPrefs::Install(PrefsBackend* backend) {
  installed = backend;
  // Another backend may hold other types under the same keys, so each may be reported once more.
  reportedKeys.clear();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  std::optional<PrefsValue> value = Backend().Read(key);
  if (!value) return defaultValue;
  // get_if gives null on the other type instead of throwing; the stored value is left as it is.
  const std::int32_t* number = std::get_if<std::int32_t>(&*value);
  if (number == nullptr) ReportWrongType(key, "text, not a number", std::to_string(defaultValue));
  return number != nullptr ? *number : defaultValue;
}

bool PlayerPrefs::SetInt(std::string_view key, int value) { return Backend().WriteInt(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::optional<PrefsValue> value = Backend().Read(key);
  if (value) {
    // Moves out of the local copy that Read returned.
    if (std::string* text = std::get_if<std::string>(&*value)) return std::move(*text);
    ReportWrongType(key, "a number, not text", Quoted(defaultValue));
  }
  return std::string(defaultValue);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) { return Backend().WriteString(key, value); }

// True for either type, so GetInt can still return its default for a key that exists.
bool PlayerPrefs::HasKey(std::string_view key) { return Backend().Read(key).has_value(); }

bool PlayerPrefs::DeleteKey(std::string_view key) { return Backend().Delete(key); }

bool PlayerPrefs::DeleteAll() { return Backend().DeleteAll(); }

std::vector<PrefsEntry> PlayerPrefs::Entries() { return Backend().Entries(); }

}  // namespace engine
