#pragma once
// PhysicsWorld: the engine service behind colliders, rigid bodies and Physics2D. The app
// adds one to its engine (engine.AddService(std::make_unique<PhysicsWorld>())); colliders
// and bodies of an engine without one take no part, with one log line.
//
// Each fixed step (after the behaviours' FixedUpdate): every collider is moved to where its
// transform says and takes its object's layer, bodies are integrated (dynamic ones resolved
// against solid obstacles), then trigger enter / stay / exit go out (see
// trigger_dispatcher.h). Queries first bring every collider whose transform (or an ancestor)
// changed to where it now is, with or without a rigid body, so anything moved by code is hit
// where it was put. The transforms' change stamps keep that cheap: while no transform at all
// changed since the last look nothing is read, else each collider's stamp is compared (a few
// nanoseconds each) and only the moved ones are placed again. A query compares only the
// colliders it could find: those on its layers and those of rigid bodies (see Group). A new
// layer is taken before a query by the colliders of moving bodies, by the rest at the next
// fixed step or SyncTransforms.
//
// The shapes live in the physics space in double precision; the world converts the game's
// float vectors on the way in and rounds results to floats on the way out.
//
// Queries see triggers while queriesHitTriggers is on. It is on by default, so a pickup or
// zone is found by the queries that look for it; a query that must ignore triggers masks
// their layer or switches the setting off.
//
// Layer masks are ints with one bit per layer (-1 = every layer), as Content::GetMask makes.
// Bad query input (a non-finite value, a negative radius or distance) logs one error line
// and finds nothing.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/engine_service.h"
#include "platform/math/vec2.h"
#include "platform/physics/physics_space.h"
#include "platform/physics/raycast_hit_2d.h"
#include "platform/physics/trigger_dispatcher.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

class PhysicsWorld final : public EngineService {
 public:
  /// The physics world of the current engine; nullptr when there is none, logged once
  /// with `who` (the object or call that wanted it).
  static PhysicsWorld* Find(std::string_view who);

  static constexpr Vec2 kDefaultGravity = {0.0f, -9.81f};

  Vec2 gravity() const { return gravity_; }
  void SetGravity(Vec2 gravity) { gravity_ = gravity; }
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  void FixedStep(float step) override;
  /// Moves every collider to where its transform (and layer, and parent) now says.
  void SyncTransforms();

  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask);
  int RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask, std::vector<RaycastHit2D>& results);
  RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask);
  int CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask,
                    std::vector<RaycastHit2D>& results);
  Collider2D* OverlapCircle(Vec2 point, float radius, int layerMask);
  int OverlapCircleAll(Vec2 point, float radius, int layerMask, std::vector<Collider2D*>& results);
  Collider2D* OverlapBox(Vec2 point, Vec2 size, float angle, int layerMask);
  int OverlapBoxAll(Vec2 point, Vec2 size, float angle, int layerMask, std::vector<Collider2D*>& results);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  using Removal = TriggerDispatcher::Leave;

  struct BodyMass {
    float mass = 1.0f;
    Vec2 center;
    float inertia = 0.0f;
  };

  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider, Removal removal);
  void DeliverExitsOf(const Collider2D& collider);
  void RefreshGeometry(Collider2D& collider);
  void RefreshTrigger(Collider2D& collider);
  Aabb BoundsOf(const Collider2D& collider) const;
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void RefreshBodyType(Rigidbody2D& body);
  BodyMass MassOf(const Rigidbody2D& body) const;

  /// The collider's geometry in canonical form; on bad geometry logs why the collider
  /// takes no part and returns false.
  static bool CheckedGeometry(const Collider2D& collider, ShapeGeometry& geometry);
  void MakeShape(Collider2D& collider);
  void DropShape(Collider2D& collider, Removal removal);
  ShapeDef DefOf(Collider2D& collider, ShapeGeometry geometry) const;
  Rigidbody2D* FindBody(const Collider2D& collider) const;
  void Attach(Collider2D& collider, Rigidbody2D* body);
  void SyncLayer(Collider2D& collider);
  /// Tells the space whether the collider's object now has a behaviour that hears triggers.
  void SyncListening(Collider2D& collider);
  void SyncPlacement(Collider2D& collider);
  /// Places again the moved colliders a query on these layers could find.
  void SyncMoved(uint32_t layers);
  void SyncBeforeQuery(int layerMask);

  void StepBody(Rigidbody2D& body, float dt);
  void MoveBody(Rigidbody2D& body, Vec2 delta, float turn, Vec2& center);
  void MoveResolved(Rigidbody2D& body, Vec2 delta, float turn, Vec2 center);
  bool PushOut(Rigidbody2D& body, Collider2D& collider, Vec2& center, Vec2& step);

  QueryFilter Filter(int layerMask) const;
  RaycastHit2D ToHit(const SpaceHit& hit) const;
  Collider2D* ColliderOf(int32_t shape) const;
  void ToColliders(std::vector<Collider2D*>& results);

  Vec2 gravity_ = kDefaultGravity;
  bool queriesHitTriggers_ = true;
  PhysicsSpace space_;
  TriggerDispatcher triggers_;
  // A collider's transform and that transform's world stamp when the collider was last placed.
  struct Watched {
    const Transform* transform = nullptr;
    uint64_t placed = 0;
    Collider2D* collider = nullptr;
  };

  // Colliders by what a query can find of them: one group per layer for the colliders
  // without a rigid body (their layer in the space), and one for every collider of a body,
  // whatever its layer (a query takes a body collider's new layer first). A query compares
  // the stamps of its layers' groups and of the body group only: a crowd moved by code and
  // queried one by one on another layer (enemies looking for the soldier) would otherwise
  // have every collider's stamp read once per query. A collider left out stays where it was
  // placed until a query on its layer, the next fixed step or SyncTransforms; none of them
  // can tell, since a query never finds a shape off its layers.
  static constexpr size_t kBodyGroup = 32;
  struct Group {
    std::vector<Watched> members;
    uint64_t synced = 0;  // Transform::LatestVersion() when every member was last checked
  };
  size_t GroupOf(const Collider2D& collider) const;
  Watched& WatchOf(const Collider2D& collider);
  void Join(Collider2D& collider, Watched watch);
  void Leave(Collider2D& collider);
  /// Moves the collider to the group its layer and body now make it one of.
  void Regroup(Collider2D& collider);
  void SyncGroup(Group& group, uint64_t latest);

  std::vector<Collider2D*> colliders_;
  std::array<Group, kBodyGroup + 1> groups_;
  std::vector<Rigidbody2D*> bodies_;
  int64_t nextBodyKey_ = 0;
  uint64_t syncedVersion_ = 0;  // Transform::LatestVersion() when every collider was last checked
  // Transform::ParentChanges() when the colliders whose parent changed were last placed. A
  // collider whose parent changed may join another body, so such colliders are placed before
  // any group is checked, in list order, as a check of every collider would place them.
  // Past the changes Transform keeps, every collider is checked in list order.
  uint64_t parentChangesSeen_ = 0;
  // GameObject::LayerChanges() when the layers of the moving bodies' colliders were last
  // taken; kLayersUnseen when a collider joined such a body since.
  static constexpr uint64_t kLayersUnseen = ~uint64_t{0};
  uint64_t layerChangesSeen_ = kLayersUnseen;
  std::vector<Collider2D*> reparented_;
  std::vector<SpaceHit> hitScratch_;
  std::vector<int32_t> shapeScratch_;
};

}  // namespace engine
