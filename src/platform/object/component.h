#pragma once
// Component: a piece of behaviour or data attached to one GameObject, which owns it.
#include <string>

#include "platform/object/object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class FieldVisitor;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  /// Kept beside the object pointer: an object's transform is its own for life, and a crowd's
  /// hooks ask for it so often that going through the object costs a frame a cache miss each.
  Transform* transform() const { return transform_; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  /// Lists the component's content fields once; serves loading, defaults, copying and dumps.
  virtual void Fields(FieldVisitor& visitor);
  /// Components that can be switched off (behaviours, colliders, renderers) override these.
  virtual bool IsToggleable() const { return false; }
  /// This component as a behaviour, or nullptr. Hooks are handed out to every component of
  /// an object many times a frame (trigger stays, animation events); a dynamic_cast each
  /// time compares type names up the class tree.
  virtual Behaviour* AsBehaviour() { return nullptr; }

 protected:
  friend class GameObject;
  friend class World;

  /// Platform components react to their object entering or leaving the active hierarchy.
  virtual void OnActiveChanged() {}

 private:
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;
};

}  // namespace engine
