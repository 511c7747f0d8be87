#pragma once
// Ref<T>: a checked handle to a scene object or component. It reads as nullptr once the
// target is destroyed, never as a dangling pointer. Fields of this type are reflected, so
// content can set them ("#id") and templates remap them to their copies.
//
// T must be a complete type where a Ref<T> is made: its virtual Assign is built there.
#include <type_traits>

#include "platform/object/object.h"

namespace engine {

class GameObject;
class Component;

/// Untyped part of every Ref, seen by the field visitors.
class RefBase {
 public:
  virtual ~RefBase() = default;
  ObjectId id() const { return id_; }
  Object* GetObject() const { return Object::Find(id_); }
  void Reset() { id_ = {}; }
  /// Points the handle at target (or at the component of the wanted type on a target
  /// game object); returns false and stays empty when the target does not fit.
  virtual bool Assign(Object* target) = 0;

 protected:
  ObjectId id_;
};

// Out of line so that Ref<GameObject> works where GameObject is only declared.
namespace ref_detail {
GameObject* FindGameObject(ObjectId id);
ObjectId IdOf(const GameObject* object);
/// target itself when it is a game object, its object when it is a component, else nullptr.
GameObject* GameObjectOrOwner(Object* target);
/// The first live component of a game object that matches; nullptr when target is not a
/// game object or has none.
Object* ComponentOn(Object* target, bool (*matches)(Object* component));
}  // namespace ref_detail

template <class T>
class Ref final : public RefBase {
 public:
  Ref() = default;
  Ref(T* target) { Set(target); }  // NOLINT: a Ref is built from a pointer freely
  Ref(const Ref& other) : RefBase() { id_ = other.id_; }
  Ref& operator=(const Ref& other) {
    id_ = other.id_;
    return *this;
  }
  Ref& operator=(T* target) {
    Set(target);
    return *this;
  }

  T* Get() const;
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

  bool Assign(Object* target) override;

 private:
  void Set(T* target);
};

template <class T>
T* Ref<T>::Get() const {
  if constexpr (std::is_same_v<T, GameObject>) {
    return ref_detail::FindGameObject(id_);
  } else if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<T*>(Object::Find(id_));
  } else {
    return dynamic_cast<T*>(Object::Find(id_));
  }
}

template <class T>
void Ref<T>::Set(T* target) {
  if constexpr (std::is_same_v<T, GameObject>) {
    id_ = ref_detail::IdOf(target);
  } else if constexpr (std::is_base_of_v<Object, T>) {
    id_ = target ? target->Id() : ObjectId{};
  } else {
    Object* object = dynamic_cast<Object*>(target);
    id_ = object ? object->Id() : ObjectId{};
  }
}

// A reference to a game object also takes a component (meaning its object); a reference
// to a component type also takes a game object (meaning its component of that type).
template <class T>
bool Ref<T>::Assign(Object* target) {
  id_ = {};
  if (!target) return true;
  T* fit = nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    fit = ref_detail::GameObjectOrOwner(target);
  } else {
    fit = dynamic_cast<T*>(target);
    if (!fit) {
      auto matches = [](Object* component) { return dynamic_cast<T*>(component) != nullptr; };
      fit = dynamic_cast<T*>(ref_detail::ComponentOn(target, matches));
    }
  }
  if (!fit) return false;
  Set(fit);
  return true;
}

}  // namespace engine
