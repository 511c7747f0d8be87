/*
 * Keeps preferences in an ordered map. Both typed writes go through Write, so a key holds one
 * value of one type, and Entries comes out sorted because the map is.
 */
#include "platform/prefs/memory_prefs_backend.h"

#include <utility>

namespace engine {

std::optional<PrefsValue> MemoryPrefsBackend::Read(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryPrefsBackend::WriteInt(std::string_view key, std::int32_t value) { return Write(key, PrefsValue{value}); }

bool MemoryPrefsBackend::WriteString(std::string_view key, std::string_view value) {
  return Write(key, PrefsValue{std::string(value)});
}

bool MemoryPrefsBackend::Write(std::string_view key, PrefsValue value) {
  // The map's transparent comparator finds a string_view directly; a key string is built only for
  // a new entry.
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  return true;
}

bool MemoryPrefsBackend::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  // Also true when the key was absent, as the backend interface requires.
  return true;
}

bool MemoryPrefsBackend::DeleteAll() {
  values_.clear();
  return true;
}

std::vector<PrefsEntry> MemoryPrefsBackend::Entries() {
  std::vector<PrefsEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  return entries;
}

}  // namespace engine
