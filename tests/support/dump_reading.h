#pragma once
// Reading the state dumps the app writes: objects by name and a component's fields.
#include <nlohmann/json.hpp>
#include <string>

namespace engine::test_support {

/// The first object of the dump with that name; nullptr when there is none.
inline const nlohmann::json* ObjectNamed(const nlohmann::json& dump, const std::string& name) {
  for (const nlohmann::json& object : dump["objects"]) {
    if (object["name"] == name) return &object;
  }
  return nullptr;
}

/// The fields of the named object's first component of that type; nullptr when either is missing.
inline const nlohmann::json* ComponentOf(const nlohmann::json& dump, const std::string& object,
                                         const std::string& type) {
  const nlohmann::json* found = ObjectNamed(dump, object);
  if (!found) return nullptr;
  for (const nlohmann::json& component : (*found)["components"]) {
    if (component["type"] == type) return &component["fields"];
  }
  return nullptr;
}

}  // namespace engine::test_support
