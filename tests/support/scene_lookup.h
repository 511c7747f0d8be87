#pragma once
// Finding the objects a test goes on to use.
#include <stdexcept>
#include <string>

#include "platform/object/game_object.h"
#include "platform/object/world.h"

namespace engine::test_support {

/// The named object of the loaded scenes, inactive ones too. A missing one throws, which
/// fails the test that needed it with the name instead of crashing the whole run.
inline GameObject* FindObject(World& world, const std::string& name) {
  GameObject* found = world.Find(name, true);
  if (!found) throw std::runtime_error("no object named \"" + name + "\" in the scene");
  return found;
}

}  // namespace engine::test_support
