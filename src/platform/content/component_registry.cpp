#include "platform/content/component_registry.h"

#include <typeinfo>

#include "platform/object/transform.h"

namespace engine {

ComponentRegistry::ComponentRegistry(MethodRegistry& methods) : methods_(methods) {
  names_.emplace(std::type_index(typeid(Transform)), "Transform");
}

void ComponentRegistry::Add(Entry entry) {
  names_.insert_or_assign(entry.type, entry.name);
  std::string name = entry.name;
  byName_.insert_or_assign(std::move(name), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::NameOf(const Component& component) const {
  auto it = names_.find(std::type_index(typeid(component)));
  return it == names_.end() ? typeid(component).name() : it->second;
}

}  // namespace engine
