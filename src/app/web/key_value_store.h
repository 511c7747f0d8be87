#pragma once
// KeyValueStore: a flat store of text under text keys, such as a browser's local storage.
// A write may be refused (the store is full, or the browser forbids storage for the page).
#include <optional>
#include <string>
#include <vector>

namespace evacapp {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<std::string> Get(const std::string& key) = 0;
  /// False when the store refused the write; it then keeps what it had.
  virtual bool Set(const std::string& key, const std::string& value) = 0;
  virtual void Remove(const std::string& key) = 0;
  virtual std::vector<std::string> Keys() = 0;
};

}  // namespace evacapp
