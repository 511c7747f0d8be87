/*
 * Reaches the page's localStorage through small JavaScript functions that catch what the browser
 * throws and give back 0 instead. Text comes back as memory allocated for the caller, which
 * OwnedText frees when the C++ method returns.
 */
#include "app/web/browser/local_storage_store.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace evacapp {
namespace {

struct FreeText {
  void operator()(char* text) const { std::free(text); }
};
using OwnedText = std::unique_ptr<char, FreeText>;

// Every call may throw where the browser forbids storage for the page; that reads as empty.
EM_JS(char*, evac_storage_get, (const char* key), {
  try {
    const value = localStorage.getItem(UTF8ToString(key));
    // A stored empty text still gives a pointer, so Get can tell it from a missing key, which
    // gives 0.
    return value == null ? 0 : allocateUTF8(value);
  } catch (e) {
    return 0;
  }
});

EM_JS(int, evac_storage_set, (const char* key, const char* value), {
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, evac_storage_remove, (const char* key), {
  try {
    localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});

// The keys joined by a record separator, which no key of the game contains.
EM_JS(char*, evac_storage_keys, (), {
  try {
    return allocateUTF8(Object.keys(localStorage).join(String.fromCharCode(30)));
  } catch (e) {
    return 0;
  }
});

}  // namespace

std::optional<std::string> LocalStorageStore::Get(const std::string& key) {
  OwnedText value(evac_storage_get(key.c_str()));
  if (!value) return std::nullopt;
  return std::string(value.get());
}

bool LocalStorageStore::Set(const std::string& key, const std::string& value) {
  return evac_storage_set(key.c_str(), value.c_str()) != 0;
}

void LocalStorageStore::Remove(const std::string& key) { evac_storage_remove(key.c_str()); }

std::vector<std::string> LocalStorageStore::Keys() {
  OwnedText joined(evac_storage_keys());
  std::vector<std::string> keys;
  // An empty store joins to empty text, which would otherwise be read as one key with no name.
  if (!joined || !*joined) return keys;
  std::string_view rest(joined.get());
  // "a", separator, "b" yields "a" here; the last key has no separator after it, so it is added
  // after the loop.
  for (size_t cut = rest.find('\x1e'); cut != std::string_view::npos; cut = rest.find('\x1e')) {
    keys.emplace_back(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
  }
  keys.emplace_back(rest);
  return keys;
}

}  // namespace evacapp
