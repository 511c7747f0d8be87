#pragma once
// StoragePrefsBackend: the preferences in a KeyValueStore, each under its own key, the value
// tagged with its type ("i:200", "s:text") so that numbers and texts read back as they were
// written. Values without a tag belong to someone else on the same store and are ignored.
//
// A refused write is logged once per run; the value is then kept in memory, so the game
// plays on with what it wrote and only the next visit loses it.
#include <memory>

#include "app/web/key_value_store.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/prefs/prefs_backend.h"

namespace evacapp {

class StoragePrefsBackend final : public engine::PrefsBackend {
 public:
  explicit StoragePrefsBackend(std::unique_ptr<KeyValueStore> store) : store_(std::move(store)) {}

  std::optional<engine::PrefsValue> Read(std::string_view key) override;
  bool WriteInt(std::string_view key, std::int32_t value) override;
  bool WriteString(std::string_view key, std::string_view value) override;
  bool Delete(std::string_view key) override;
  bool DeleteAll() override;
  std::vector<engine::PrefsEntry> Entries() override;

 private:
  bool Write(std::string_view key, const engine::PrefsValue& value);
  std::optional<engine::PrefsValue> ReadStored(const std::string& key);

  std::unique_ptr<KeyValueStore> store_;
  engine::MemoryPrefsBackend unsaved_;  // values the store refused, newest first in reads
  bool refusalLogged_ = false;
};

}  // namespace evacapp
