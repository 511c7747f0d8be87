#pragma once
// RaycastHit2D: one hit of a ray or circle cast. A cast that starts inside (or touching) a
// collider hits it at distance 0, fraction 0, with normal = -direction. Read it at once: the
// collider pointer is not kept across frames.
#include "platform/math/vec2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Vec2 point;     // on the hit collider's surface (the start for a start inside)
  Vec2 normal;    // of the surface at the point, unit length
  Vec2 centroid;  // where the cast's centre was at the hit (the point, for a ray)
  float distance = 0.0f;
  /// distance / the cast's length; 0 for an endless cast.
  float fraction = 0.0f;
  Collider2D* collider = nullptr;  // nullptr on a miss

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
