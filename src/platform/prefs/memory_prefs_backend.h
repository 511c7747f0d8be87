#pragma once
// Preferences kept in memory only: the store for tests, for `--prefs :memory:` and for
// PlayerPrefs before a real backend is installed. Writes never fail.
#include <functional>
#include <map>

#include "platform/prefs/prefs_backend.h"

namespace engine {

class MemoryPrefsBackend final : public PrefsBackend {
 public:
  std::optional<PrefsValue> Read(std::string_view key) override;
  bool WriteInt(std::string_view key, std::int32_t value) override;
  bool WriteString(std::string_view key, std::string_view value) override;
  bool Delete(std::string_view key) override;
  bool DeleteAll() override;
  std::vector<PrefsEntry> Entries() override;
  /// Stores a value of either type under key, replacing what was there.
  bool Write(std::string_view key, PrefsValue value);

 private:
  std::map<std::string, PrefsValue, std::less<>> values_;
};

}  // namespace engine
