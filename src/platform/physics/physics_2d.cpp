/*
 * Forwards physics calls to the PhysicsWorld found at that moment and keeps no state of its own.
 * Without a world, setters do nothing, getters give defaults and queries come back empty. The
 * forms that return a vector run through the NonAlloc forms, which clear the caller's vector and
 * let the world fill it. Line queries are reduced to ray casts and point queries to circle
 * overlaps.
 */
#include "platform/physics/physics_2d.h"

#include "platform/physics/physics_world.h"

namespace engine {
namespace {

// Looked up on each call instead of cached, so callers notice when a world appears or goes away.
// The result can be null and has to be checked.
PhysicsWorld* World() { return PhysicsWorld::Find("Physics2D"); }

}  // namespace

Vec2 Physics2D::gravity() {
  PhysicsWorld* world = World();
  return world ? world->gravity() : PhysicsWorld::kDefaultGravity;
}

void Physics2D::SetGravity(Vec2 gravity) {
  // Without a world the value is dropped, not saved for later, so gravity() goes on returning the
  // default.
  if (PhysicsWorld* world = World()) world->SetGravity(gravity);
}

bool Physics2D::queriesHitTriggers() {
  PhysicsWorld* world = World();
  // With no world this reads as true.
  return !world || world->queriesHitTriggers();
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* world = World()) world->SetQueriesHitTriggers(hit);
}

void Physics2D::SyncTransforms() {
  if (PhysicsWorld* world = World()) world->SyncTransforms();
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  PhysicsWorld* world = World();
  return world ? world->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> results;
  RaycastNonAlloc(origin, direction, results, distance, layerMask);
  return results;
}

int Physics2D::RaycastNonAlloc(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& results, float distance,
                               int layerMask) {
  // Cleared before the world is looked up, so hits of an earlier call cannot survive when there is
  // none. Clearing keeps the vector's capacity, which lets a caller reuse one vector without
  // allocating each time.
  results.clear();
  PhysicsWorld* world = World();
  return world ? world->RaycastAll(origin, direction, distance, layerMask, results) : 0;
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, int layerMask) {
  // The direction is passed unnormalized and its length goes along as the distance: from (1, 1) to
  // (4, 5) the direction is (3, 4) and the distance 5, so the cast ends at the end point.
  return Raycast(start, end - start, (end - start).Length(), layerMask);
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask) {
  PhysicsWorld* world = World();
  return world ? world->CircleCast(origin, radius, direction, distance, layerMask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   int layerMask) {
  std::vector<RaycastHit2D> results;
  CircleCastNonAlloc(origin, radius, direction, results, distance, layerMask);
  return results;
}

int Physics2D::CircleCastNonAlloc(Vec2 origin, float radius, Vec2 direction, std::vector<RaycastHit2D>& results,
                                  float distance, int layerMask) {
  results.clear();
  PhysicsWorld* world = World();
  return world ? world->CircleCastAll(origin, radius, direction, distance, layerMask, results) : 0;
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
  PhysicsWorld* world = World();
  return world ? world->OverlapCircle(point, radius, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
  std::vector<Collider2D*> results;
  OverlapCircleNonAlloc(point, radius, results, layerMask);
  return results;
}

int Physics2D::OverlapCircleNonAlloc(Vec2 point, float radius, std::vector<Collider2D*>& results, int layerMask) {
  results.clear();
  PhysicsWorld* world = World();
  return world ? world->OverlapCircleAll(point, radius, layerMask, results) : 0;
}

Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angle, int layerMask) {
  PhysicsWorld* world = World();
  return world ? world->OverlapBox(point, size, angle, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 point, Vec2 size, float angle, int layerMask) {
  std::vector<Collider2D*> results;
  OverlapBoxNonAlloc(point, size, angle, results, layerMask);
  return results;
}

int Physics2D::OverlapBoxNonAlloc(Vec2 point, Vec2 size, float angle, std::vector<Collider2D*>& results,
                                  int layerMask) {
  // The count returned below matches an empty vector when there is no world, because old results
  // are already gone.
  results.clear();
  PhysicsWorld* world = World();
  return world ? world->OverlapBoxAll(point, size, angle, layerMask, results) : 0;
}

// A point is a disc of radius 0. The narrow phase compares with <=, so a point exactly on a
// shape's outline counts as overlapping.
Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) { return OverlapCircle(point, 0.0f, layerMask); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  return OverlapCircleAll(point, 0.0f, layerMask);
}

int Physics2D::OverlapPointNonAlloc(Vec2 point, std::vector<Collider2D*>& results, int layerMask) {
  return OverlapCircleNonAlloc(point, 0.0f, results, layerMask);
}

}  // namespace engine
