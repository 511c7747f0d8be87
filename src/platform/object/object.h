#pragma once
// Base of everything a scene holds (game objects and their components). Each object has a
// generation-counted id, so handles kept across frames read as "none" once it is gone.
#include <cstdint>

namespace engine {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;

  constexpr bool IsNone() const { return generation == 0; }
  constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  /// Whether the object is queued for destruction at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  /// The live object behind an id, or nullptr once it was destroyed.
  static Object* Find(ObjectId id);

 protected:
  friend class World;
  bool destroying_ = false;

 private:
  ObjectId id_;
};

}  // namespace engine
