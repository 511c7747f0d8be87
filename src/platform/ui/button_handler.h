#pragma once
// ButtonHandler: one operation a button calls when clicked, bound in content:
//
//   {"target": "#menu", "type": "MenuManager", "method": "ShowMissionInfor", "boolArg": true}
//
// The operation is looked up in the engine's MethodRegistry for the target object's
// component of that type. It takes at most one argument, given by the key of its kind:
// "boolArg", "intArg" (also enumerations), "floatArg", "stringArg" or "objectArg" ("#id" of
// an object or component of the same file). A key left out reads as its kind's zero, which
// is also what an operation gets when called with no argument; when several are set, the
// first of objectArg, stringArg, floatArg, intArg, boolArg that is not zero is passed.
#include <string>

#include "platform/object/method_registry.h"
#include "platform/object/ref.h"

namespace engine {

class FieldVisitor;
class GameObject;

struct ButtonHandler {
  Ref<GameObject> target;
  std::string type;
  std::string method;
  bool boolArg = false;
  int intArg = 0;
  float floatArg = 0.0f;
  std::string stringArg;
  Ref<Object> objectArg;

  /// The argument the operation is called with.
  MethodArg Argument() const;
  /// Calls the operation; false, with one error line naming where (by owner) and why,
  /// when the target, its component or the operation is missing.
  bool Invoke(const std::string& owner) const;

  void Fields(FieldVisitor& v);
};

}  // namespace engine
