/*
 * Keeps preferences in a key-value store as tagged text and holds in unsaved_ the values the store
 * refused. Reads look in unsaved_ first, so a refused write is still seen by the game. Write and
 * Delete keep the two in step: a key that has just been stored or deleted has no unsaved value
 * left.
 */
#include "app/web/storage_prefs_backend.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/log/log.h"

namespace evacapp {
namespace {

constexpr std::string_view kIntTag = "i:";
constexpr std::string_view kTextTag = "s:";

// The tag keeps the types apart: the number 5 is stored as "i:5", the text "5" as "s:5".
std::string Encode(const engine::PrefsValue& value) {
  if (const std::int32_t* number = std::get_if<std::int32_t>(&value))
    return std::string(kIntTag) + std::to_string(*number);
  return std::string(kTextTag) + std::get<std::string>(value);
}

std::optional<engine::PrefsValue> Decode(std::string_view stored) {
  if (stored.starts_with(kTextTag)) return std::string(stored.substr(kTextTag.size()));
  if (!stored.starts_with(kIntTag)) return std::nullopt;
  std::string_view digits = stored.substr(kIntTag.size());
  std::int32_t number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole rest must be a number that fits 32 bits: "i:12x" stops at the x and gives nothing.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<engine::PrefsValue> StoragePrefsBackend::ReadStored(const std::string& key) {
  std::optional<std::string> stored = store_->Get(key);
  return stored ? Decode(*stored) : std::nullopt;
}

std::optional<engine::PrefsValue> StoragePrefsBackend::Read(std::string_view key) {
  if (std::optional<engine::PrefsValue> unsaved = unsaved_.Read(key)) return unsaved;
  return ReadStored(std::string(key));
}

bool StoragePrefsBackend::Write(std::string_view key, const engine::PrefsValue& value) {
  const std::string name(key);
  if (store_->Set(name, Encode(value))) {
    // An older refused value left here would hide the one just stored.
    unsaved_.Delete(key);
    return true;
  }
  unsaved_.Write(key, value);
  if (!refusalLogged_) {
    refusalLogged_ = true;
    engine::Log::Error("prefs: the browser's storage refused \"" + name +
                       "\" (full or blocked); progress from here on lasts only until the page closes");
  }
  return false;
}

bool StoragePrefsBackend::WriteInt(std::string_view key, std::int32_t value) { return Write(key, value); }

bool StoragePrefsBackend::WriteString(std::string_view key, std::string_view value) {
  return Write(key, std::string(value));
}

bool StoragePrefsBackend::Delete(std::string_view key) {
  unsaved_.Delete(key);
  store_->Remove(std::string(key));
  return true;
}

bool StoragePrefsBackend::DeleteAll() {
  unsaved_.DeleteAll();
  for (const std::string& key : store_->Keys()) {
    // Keys whose text does not decode are taken as not the game's and left alone; a stored 0 still
    // counts, as the test is for a value being present.
    if (ReadStored(key)) store_->Remove(key);
  }
  return true;
}

std::vector<engine::PrefsEntry> StoragePrefsBackend::Entries() {
  std::vector<engine::PrefsEntry> entries = unsaved_.Entries();
  for (const std::string& key : store_->Keys()) {
    std::optional<engine::PrefsValue> value = ReadStored(key);
    // The unsaved value wins: with "coins" refused at 7 and stored as 5, the list shows 7 once.
    bool shadowed =
        std::any_of(entries.begin(), entries.end(), [&](const engine::PrefsEntry& e) { return e.key == key; });
    if (value && !shadowed) entries.push_back({key, std::move(*value)});
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  return entries;
}

}  // namespace evacapp
