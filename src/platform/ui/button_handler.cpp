/*
 * Resolves a binding written as names into a call on a live component. Invoke goes from the target
 * object to the registered type, then to the component and its method; the first step that fails
 * logs one line and returns false. Argument picks the single value that is passed.
 */
#include "platform/ui/button_handler.h"

#include <typeindex>

#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace engine {
namespace {

// Compares exact dynamic types, so a component of a derived class does not match. The first match
// that is not being destroyed wins.
Component* ComponentOfType(const GameObject& object, std::type_index type) {
  for (const auto& c : object.components()) {
    const Component& candidate = *c;
    if (!c->IsDestroying() && std::type_index(typeid(candidate)) == type) return c.get();
  }
  return nullptr;
}

}  // namespace

// Zero and empty values count as unset: intArg 3 with boolArg true passes 3, and with nothing set
// a default MethodArg goes out.
MethodArg ButtonHandler::Argument() const {
  if (Object* object = objectArg.Get()) return object;
  if (!stringArg.empty()) return stringArg;
  if (floatArg != 0.0f) return floatArg;
  if (intArg != 0) return intArg;
  if (boolArg) return true;
  return {};
}

bool ButtonHandler::Invoke(const std::string& owner) const {
  auto fail = [&](const std::string& why) {
    Log::Error(owner + ": " + why);
    return false;
  };
  GameObject* object = target.Get();
  if (!object) return fail("its target object is missing");
  Engine& engine = Engine::Current();
  Content* content = engine.GetService<Content>();
  // With no Content service the entry stays null, which is reported as an unknown type.
  const ComponentRegistry::Entry* entry = content ? content->registry().Find(type) : nullptr;
  if (!entry) return fail("unknown component type '" + type + "'");
  Component* component = ComponentOfType(*object, entry->type);
  if (!component) return fail("no " + type + " on '" + object->name() + "'");
  std::string error;
  if (!engine.methods().Call(*component, method, Argument(), &error)) return fail(type + ": " + error);
  return true;
}

void ButtonHandler::Fields(FieldVisitor& v) {
  v("target", target);
  v("type", type);
  v("method", method);
  v("boolArg", boolArg);
  v("intArg", intArg);
  v("floatArg", floatArg);
  v("stringArg", stringArg);
  v("objectArg", objectArg);
}

}  // namespace engine
