#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "backend/sqlite/sqlite_prefs_backend.h"
#include "helper_modes.h"
#include "platform/prefs/player_prefs.h"
#include "progress/global_value.h"
#include "progress/progress_plan.h"
#include "weapons/gun_type_id.h"

namespace evac_test_helper {
namespace {

using evacgame::GlobalValue;
using evacgame::test::ProgressAction;

// Through the game's own setters, so the test holds the keys the game really writes.
void Perform(const ProgressAction& action) {
  evacgame::GunTypeID gun;
  gun.gunID = action.gun;
  switch (action.kind) {
    case ProgressAction::Kind::Coins:
      GlobalValue::SavedCoins(action.number);
      return;
    case ProgressAction::Kind::Stars:
      GlobalValue::LevelStar(action.number, action.value);
      return;
    case ProgressAction::Kind::Gun:
      gun.isUnlocked(true);
      GlobalValue::pickGun(action.number, action.gun);
      return;
    case ProgressAction::Kind::Upgrade:
      gun.CurrentUpgrade(action.number);
      gun.UpgradeRangeDamage(action.value);
      return;
  }
}

// The store's copy in memory changes only once the file has, so this says the writes landed
// (the setters return nothing) and that the plan still names the game's keys.
bool Landed(const ProgressAction& action, engine::PrefsBackend& store) {
  for (const engine::PrefsEntry& entry : action.Entries()) {
    if (store.Read(entry.key) != entry.value) return false;
  }
  return true;
}

// write(2), not stdio: a buffered acknowledgement would be lost with the process.
bool Acknowledge(int seq) {
  std::string line = std::to_string(seq) + "\n";
  return write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace

int ProgressStorm(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: evac_test_helper progress-storm PATH FIRST\n");
    return 64;
  }
  engine::SqlitePrefsBackend::OpenResult store = engine::SqlitePrefsBackend::Open(argv[0]);
  if (!store.persistent) return 2;
  engine::PlayerPrefs::Install(store.backend.get());
  // The cap only ends a storm whose test died without killing it.
  constexpr int kMaxActions = 1'000'000;
  const int first = std::atoi(argv[1]);
  for (int seq = first; seq < first + kMaxActions; ++seq) {
    const ProgressAction action = ProgressAction::At(seq);
    Perform(action);
    if (!Landed(action, *store.backend)) return 3;
    if (!Acknowledge(seq)) return 4;
  }
  return 0;
}

}  // namespace evac_test_helper
