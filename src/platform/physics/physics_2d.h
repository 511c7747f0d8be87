#pragma once
// Physics2D: the static face of the current engine's PhysicsWorld, as the game calls it.
//
// Every query takes a layer mask (an int, one bit per layer, -1 = all; Content::GetMask
// makes them). Casts: the closest hit first (ties to the older collider); the all-hits forms
// list one hit per collider by distance, ties in creation order. A cast that starts inside
// or touching a collider hits it at distance 0. Overlaps: shapes are closed, touching counts;
// the single forms return the oldest overlapping collider, the all forms list them in
// creation order. Triggers are seen while queriesHitTriggers is on (the default; see
// physics_world.h). The NonAlloc forms clear and fill the caller's vector, keeping its
// capacity, and return the count.
//
// An engine without a PhysicsWorld logs once and every query finds nothing.
#include <limits>
#include <vector>

#include "platform/math/vec2.h"
#include "platform/physics/raycast_hit_2d.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr int AllLayers = -1;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  /// World units per second², (0, -9.81) by default.
  static Vec2 gravity();
  static void SetGravity(Vec2 gravity);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  /// Moves every collider to its transform and gives it its object's layer now. Queries
  /// place moved colliders themselves; a static collider's new layer waits for this or the
  /// next fixed step.
  static void SyncTransforms();

  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity, int layerMask = AllLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Infinity,
                                              int layerMask = AllLayers);
  static int RaycastNonAlloc(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& results, float distance = Infinity,
                             int layerMask = AllLayers);
  /// A ray from start to end.
  static RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = AllLayers);

  /// Sweeps a circle; the distance is how far its centre travelled (0 = overlapping at the
  /// start), the point lies on the hit collider and the centroid is the centre at the hit.
  static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = Infinity,
                                 int layerMask = AllLayers);
  static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance = Infinity,
                                                 int layerMask = AllLayers);
  static int CircleCastNonAlloc(Vec2 origin, float radius, Vec2 direction, std::vector<RaycastHit2D>& results,
                                float distance = Infinity, int layerMask = AllLayers);

  static Collider2D* OverlapCircle(Vec2 point, float radius, int layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, int layerMask = AllLayers);
  static int OverlapCircleNonAlloc(Vec2 point, float radius, std::vector<Collider2D*>& results,
                                   int layerMask = AllLayers);
  /// A box of full size `size` turned by `angle` degrees about its centre `point`.
  static Collider2D* OverlapBox(Vec2 point, Vec2 size, float angle, int layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 point, Vec2 size, float angle, int layerMask = AllLayers);
  static int OverlapBoxNonAlloc(Vec2 point, Vec2 size, float angle, std::vector<Collider2D*>& results,
                                int layerMask = AllLayers);
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = AllLayers);
  static int OverlapPointNonAlloc(Vec2 point, std::vector<Collider2D*>& results, int layerMask = AllLayers);
};

}  // namespace engine
