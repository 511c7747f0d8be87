#pragma once
// Ref<T>: a checked handle to a scene object or component. It reads as nullptr once the
// target is destroyed, never as a dangling pointer. Fields of this type are reflected, so
// content can set them ("#id") and templates remap them to their copies.
//
// Its operations are defined with GameObject (game_object.h), which they need: a header
// that holds a Ref member includes game_object.h, so that the handle's virtual Assign is
// defined wherever the handle is made.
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

}  // namespace engine
