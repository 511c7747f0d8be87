/*
 * Keeps factories by name behind a mutex and runs them outside it.
 */
#include "sdk/sdk_type_registry.h"

namespace Tarn {

SdkTypeRegistry& SdkTypeRegistry::Global() {
  // Built on first use, which the language makes thread-safe, so registration does not depend on
  // static initialisation order.
  static SdkTypeRegistry registry;
  return registry;
}

void SdkTypeRegistry::Register(std::string fullName, Factory factory) {
  std::lock_guard guard(mutex_);
  factories_.insert_or_assign(std::move(fullName), std::move(factory));
}

void SdkTypeRegistry::Unregister(std::string_view fullName) {
  std::lock_guard guard(mutex_);
  if (auto it = factories_.find(fullName); it != factories_.end()) factories_.erase(it);
}

SdkTypeRegistry::Factory SdkTypeRegistry::Find(std::string_view fullName) const {
  std::lock_guard guard(mutex_);
  auto it = factories_.find(fullName);
  // Returns a copy, which stays usable if another thread replaces or removes the entry.
  return it == factories_.end() ? Factory{} : it->second;
}

std::unique_ptr<ISdkInstance> SdkTypeRegistry::Create(std::string_view fullName, bool isEnable) const {
  // Called without the lock held, so a factory may itself register types.
  Factory factory = Find(fullName);
  return factory ? factory(isEnable) : nullptr;
}

}  // namespace Tarn
