#include "platform/content/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/object/transform.h"

namespace engine {

namespace {
// The class name as its source spells it, without the namespaces around it: a component
// made only by code (the SDK facade) reads in a dump like the ones content names.
std::string ClassName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const size_t templateArgs = name.find('<');
  const size_t lastScope = name.rfind("::", templateArgs);
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}
}  // namespace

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
  return it == names_.end() ? ClassName(typeid(component)) : it->second;
}

}  // namespace engine
