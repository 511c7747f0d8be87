/*
 * Picks the store from the path: ":memory:" never touches a file, an empty path becomes
 * DefaultPrefsPath, and any other is opened as given.
 */
#include "app/session/prefs_opener.h"

#include "backend/sqlite/sqlite_prefs_backend.h"
#include "platform/prefs/memory_prefs_backend.h"

namespace evacapp {

std::unique_ptr<engine::PrefsBackend> OpenPrefs(const std::string& path) {
  if (path == ":memory:") return std::make_unique<engine::MemoryPrefsBackend>();
  return engine::SqlitePrefsBackend::Open(path.empty() ? engine::DefaultPrefsPath() : path).backend;
}

}  // namespace evacapp
