/*
 * Holds the process-wide host pointer and routes the host's texts into the current engine: the
 * object is found by name, its components that have the operation are gathered, and each is then
 * called with the text.
 */
#include "platform/host/host_activity.h"

#include <typeindex>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/object/game_object.h"

namespace engine {
namespace {

HostActivity* installed = nullptr;

}  // namespace

HostActivity* HostActivity::Current() { return installed; }

void HostActivity::Install(HostActivity* host) { installed = host; }

bool HostActivity::Deliver(std::string_view objectName, std::string_view operation, const std::string& text) {
  if (!Engine::HasCurrent()) return false;
  Engine& engine = Engine::Current();
  GameObject* object = engine.world().Find(objectName, /*includeInactive=*/true);
  if (!object || object->IsDestroying()) return false;
  // Gathered first: an operation may add components to the object while it runs.
  std::vector<Component*> receivers;
  for (const auto& owned : object->components()) {
    Component& component = *owned;
    if (!component.IsDestroying() && engine.methods().Find(std::type_index(typeid(component)), operation)) {
      receivers.push_back(&component);
    }
  }
  for (Component* receiver : receivers) engine.methods().Call(*receiver, operation, MethodArg(text), nullptr);
  // True means a component had the operation when the receivers were gathered; what the calls
  // themselves did is not looked at.
  return !receivers.empty();
}

}  // namespace engine
