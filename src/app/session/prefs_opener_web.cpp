#include "app/session/prefs_opener.h"

#include "app/web/browser/local_storage_store.h"
#include "app/web/storage_prefs_backend.h"
#include "platform/prefs/memory_prefs_backend.h"

namespace evacapp {

// Any path other than ":memory:" means the page's own store: a browser has no files to name.
std::unique_ptr<engine::PrefsBackend> OpenPrefs(const std::string& path) {
  if (path == ":memory:") return std::make_unique<engine::MemoryPrefsBackend>();
  return std::make_unique<StoragePrefsBackend>(std::make_unique<LocalStorageStore>());
}

}  // namespace evacapp
