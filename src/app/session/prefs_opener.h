#pragma once
// Opens the preferences store an app runs on. Native apps keep a SQLite file; the web
// build keeps its store in the browser.
#include <memory>
#include <string>

#include "platform/prefs/prefs_backend.h"

namespace evacapp {

/// path empty: the platform's default store; ":memory:" a store that keeps nothing.
/// Never fails: an unusable store is reported in one line and a memory store stands in.
std::unique_ptr<engine::PrefsBackend> OpenPrefs(const std::string& path);

}  // namespace evacapp
