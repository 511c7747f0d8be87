#pragma once
// ObjectPool: hands out copies of a template and takes them back when they are switched
// off. Effects, shots and floating texts come from here so that the hit path allocates
// nothing once warm. Pooled copies are scene objects: a scene switch ends them.
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/engine_service.h"
#include "platform/math/vec3.h"
#include "platform/object/ref.h"

namespace engine {

class GameObject;
struct Template;

class ObjectPool final : public EngineService {
 public:
  /// The pool of the current engine (made on first use).
  static ObjectPool& Current();

  /// An inactive pooled copy re-used, or a new one; placed at position when given (a new
  /// copy otherwise stands where the template puts it). A copy handed out inactive stays
  /// the caller's until it has been switched on and off again.
  GameObject* Spawn(const Template& source, std::optional<Vec3> position = std::nullopt, bool active = true);
  /// The same for a scene object used as the template.
  GameObject* Spawn(const GameObject& source, std::optional<Vec3> position = std::nullopt, bool active = true);
  /// Copies made for that source so far (live ones).
  size_t CountFor(const void* source) const;

 private:
  GameObject* Reuse(const void* key, std::optional<Vec3> position, bool active);
  void Track(const void* key, GameObject* object, std::optional<Vec3> position, bool active);

  struct Instance {
    Ref<GameObject> object;
    int handedOutAt = -1;  // timesSwitchedOn when handed out inactive; -1 when handed out active
  };
  std::map<const void*, std::vector<Instance>> instances_;
};

}  // namespace engine
