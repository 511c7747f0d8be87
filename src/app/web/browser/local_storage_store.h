#pragma once
// LocalStorageStore: the page's local storage as a KeyValueStore. setItem is synchronous,
// so a write is stored once Set returns true; a full or forbidden storage answers false.
#include "app/web/key_value_store.h"

namespace evacapp {

class LocalStorageStore final : public KeyValueStore {
 public:
  std::optional<std::string> Get(const std::string& key) override;
  bool Set(const std::string& key, const std::string& value) override;
  void Remove(const std::string& key) override;
  std::vector<std::string> Keys() override;
};

}  // namespace evacapp
