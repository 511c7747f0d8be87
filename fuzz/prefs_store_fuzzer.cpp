// The preferences store's file, whatever its bytes: opened as the game opens it at start-up
// (a bad file is moved aside, a good one loaded) and its progress then read back as the
// game reads it, whatever type and range each value turned out to hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backend/sqlite/sqlite_prefs_backend.h"
#include "platform/log/log.h"
#include "platform/prefs/player_prefs.h"
#include "progress/global_value.h"
#include "support/fuzz_content.h"

namespace {

using evacgame::GlobalValue;

// Every getter, each value kept so none is optimised away.
void ReadProgress() {
  constexpr int kLevels = 12;
  std::vector<int> values = {GlobalValue::SavedCoins(),      GlobalValue::LevelPass(),
                             GlobalValue::ItemDoubleArrow(), GlobalValue::ItemTripleArrow(),
                             GlobalValue::ItemPoison(),      GlobalValue::ItemFreeze(),
                             GlobalValue::isNewGame(),       GlobalValue::isEarnCoin(),
                             GlobalValue::isPicked(0, ""),   GlobalValue::isPicked(1, "Rifle")};
  for (int level = 0; level <= kLevels; ++level) {
    values.push_back(GlobalValue::LevelStar(level));
    values.push_back(GlobalValue::GetBullet(level, 1));
  }
  volatile std::size_t kept = values.size();
  (void)kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = (engine::Log::SetEchoToStderr(false), true);
  (void)silenced;
  const std::string path = evacfuzz::FuzzContent::Get().Scratch("prefs") + "/prefs.sqlite";
  evacfuzz::FuzzContent::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  engine::SqlitePrefsBackend::OpenResult store = engine::SqlitePrefsBackend::Open(path);
  engine::PlayerPrefs::Install(store.backend.get());
  for (const engine::PrefsEntry& entry : engine::PlayerPrefs::Entries()) {
    if (!engine::PlayerPrefs::HasKey(entry.key)) __builtin_trap();
  }
  ReadProgress();
  engine::PlayerPrefs::Install(nullptr);
  // Whatever the file was, the store the game got keeps what it is given from then on.
  const bool written = store.backend->WriteInt("Coins", 7);
  const bool persistent = store.persistent;
  store.backend.reset();
  engine::SqlitePrefsBackend::OpenResult reopened = engine::SqlitePrefsBackend::Open(path);
  if (written && persistent && reopened.backend->Read("Coins") != engine::PrefsValue{7}) __builtin_trap();
  return 0;
}
