#include "app/session/prefs_opener.h"

#include "platform/prefs/memory_prefs_backend.h"

namespace evacapp {

// The browser store arrives with the web app; until then a web run keeps nothing.
std::unique_ptr<engine::PrefsBackend> OpenPrefs(const std::string& /*path*/) {
  return std::make_unique<engine::MemoryPrefsBackend>();
}

}  // namespace evacapp
