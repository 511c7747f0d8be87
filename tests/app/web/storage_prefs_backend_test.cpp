/*
 * Checks a preferences backend against a fake page storage held in memory. Each test opens
 * backends through Visit on one shared Storage, so a value seen by a second backend must have gone
 * through the store's Set. The tests cover typed round trips, entries the backend does not
 * recognise, and writes the storage refuses.
 */
#include "app/web/storage_prefs_backend.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/log/log.h"

namespace evacapp {
namespace {

using engine::PrefsEntry;
using engine::PrefsValue;

// A page's local storage: shared by every backend opened on it (one per visit), and able
// to refuse writes as a full or forbidden storage does.
struct Storage {
  std::map<std::string, std::string> items;
  bool refuse = false;
};

// Keeps only a reference, so the Storage must outlive every backend opened on it.
class FakeStore final : public KeyValueStore {
 public:
  explicit FakeStore(Storage& storage) : storage_(storage) {}
  std::optional<std::string> Get(const std::string& key) override {
    auto it = storage_.items.find(key);
    return it == storage_.items.end() ? std::nullopt : std::optional(it->second);
  }
  bool Set(const std::string& key, const std::string& value) override {
    // A refused write leaves the old item in place, which the later check for "i:200" depends on.
    if (storage_.refuse) return false;
    storage_.items[key] = value;
    return true;
  }
  void Remove(const std::string& key) override { storage_.items.erase(key); }
  std::vector<std::string> Keys() override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : storage_.items) keys.push_back(key);
    return keys;
  }

 private:
  Storage& storage_;
};

StoragePrefsBackend Visit(Storage& storage) { return StoragePrefsBackend(std::make_unique<FakeStore>(storage)); }

TEST(StoragePrefsBackend, ValuesComeBackOnTheNextVisitWithTheirType) {
  // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit an int
  // literal. Integers are stored with an "i:" prefix, so the text "i:5" must not come back as the
  // number 5.
  const std::vector<PrefsEntry> written = {
      {"Coins", std::int32_t{200}},   {"Negative", std::int32_t{-2147483647 - 1}},
      {"Digits", std::string("123")},  // a text of digits stays a text
      {"Tagged", std::string("i:5")},  // a text that looks like a stored number
      {"Empty", std::string()},       {"Name", std::string("撤离点")},
  };
  Storage storage;
  {
    StoragePrefsBackend first = Visit(storage);
    for (const PrefsEntry& entry : written) {
      const bool stored = std::holds_alternative<std::int32_t>(entry.value)
                              ? first.WriteInt(entry.key, std::get<std::int32_t>(entry.value))
                              : first.WriteString(entry.key, std::get<std::string>(entry.value));
      EXPECT_TRUE(stored) << entry.key;
    }
  }
  StoragePrefsBackend next = Visit(storage);
  for (const PrefsEntry& entry : written)
    EXPECT_EQ(next.Read(entry.key), std::optional<PrefsValue>(entry.value)) << entry.key;
  EXPECT_EQ(next.Entries().size(), written.size());
}

TEST(StoragePrefsBackend, OtherUsersOfTheStorageAreLeftAlone) {
  Storage storage;
  // Only "Level" is a valid stored number: "dark" has no tag, "i:12x" has trailing text and
  // 99999999999 exceeds 32 bits. DeleteAll must therefore remove one item of four and leave three.
  storage.items = {{"theme", "dark"}, {"Coins", "i:12x"}, {"Big", "i:99999999999"}, {"Level", "i:3"}};
  StoragePrefsBackend prefs = Visit(storage);
  for (const char* key : {"theme", "Coins", "Big"}) EXPECT_EQ(prefs.Read(key), std::nullopt) << key;
  EXPECT_EQ(prefs.Entries(), (std::vector<PrefsEntry>{{"Level", std::int32_t{3}}}));
  EXPECT_TRUE(prefs.DeleteAll());
  EXPECT_EQ(storage.items.size(), 3u);
  EXPECT_FALSE(storage.items.contains("Level"));
}

TEST(StoragePrefsBackend, ARefusedWriteIsLoggedOnceAndTheGameKeepsWhatItWrote) {
  Storage storage;
  StoragePrefsBackend prefs = Visit(storage);
  ASSERT_TRUE(prefs.WriteInt("Coins", 200));
  storage.refuse = true;
  engine::LogCapture log;
  EXPECT_FALSE(prefs.WriteInt("Coins", 350));
  EXPECT_FALSE(prefs.WriteString("Gun", "rifle"));
  // Two writes were refused but one line is logged, and it names the first key, "Coins".
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("refused \"Coins\""));
  EXPECT_EQ(prefs.Read("Coins"), std::optional<PrefsValue>(std::int32_t{350}));
  EXPECT_EQ(prefs.Entries(), (std::vector<PrefsEntry>{{"Coins", std::int32_t{350}}, {"Gun", std::string("rifle")}}));
  EXPECT_EQ(storage.items["Coins"], "i:200");  // the storage keeps its last good value

  // Once the storage takes writes again, the next write of a key is stored for good.
  storage.refuse = false;
  EXPECT_TRUE(prefs.WriteInt("Coins", 400));
  // A fresh backend has no memory of this visit, so 400 can only come from the storage.
  EXPECT_EQ(Visit(storage).Read("Coins"), std::optional<PrefsValue>(std::int32_t{400}));
  EXPECT_TRUE(prefs.Delete("Gun"));
  EXPECT_EQ(prefs.Read("Gun"), std::nullopt);
}

}  // namespace
}  // namespace evacapp
