/*
 * Keeps a table of methods per component type and calls them by name. Call looks up the target's
 * exact runtime type and does not climb to base classes, so Inherit must have copied base methods
 * into the derived type's table beforehand.
 */
#include "platform/object/method_registry.h"

#include <typeinfo>

#include "platform/object/component.h"

namespace engine {

void MethodRegistry::Add(std::type_index type, std::string name, Method method) {
  methods_[type][std::move(name)] = std::move(method);
}

void MethodRegistry::Inherit(std::type_index derived, std::type_index base) {
  auto it = methods_.find(base);
  if (it == methods_.end()) return;
  // A reference, not the iterator: adding the derived type may rehash.
  const auto& inherited = it->second;
  auto& target = methods_[derived];
  // emplace leaves an existing name alone, so the derived type's own method wins. Methods added to
  // the base after this copy do not reach derived.
  for (const auto& [name, method] : inherited) target.emplace(name, method);
}

const MethodRegistry::Method* MethodRegistry::Find(std::type_index type, std::string_view name) const {
  auto it = methods_.find(type);
  if (it == methods_.end()) return nullptr;
  auto m = it->second.find(name);
  return m == it->second.end() ? nullptr : &m->second;
}

bool MethodRegistry::Call(Component& target, std::string_view name, const MethodArg& arg, std::string* error) const {
  const Method* method = Find(std::type_index(typeid(target)), name);
  if (!method) {
    if (error) *error = "no operation named '" + std::string(name) + "'";
    return false;
  }
  (*method)(target, arg);
  return true;
}

}  // namespace engine
