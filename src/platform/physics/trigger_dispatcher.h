#pragma once
// TriggerDispatcher: hands the physics world's trigger changes to behaviours. After each
// fixed step the pairs are compared with the step before and OnTriggerEnter2D /
// OnTriggerStay2D / OnTriggerExit2D(other) go to every active and enabled behaviour on
// each of the two colliders' objects (the older collider's object first).
//
// Only pairs someone hears are looked for: one of the two objects at least has a behaviour
// that takes a trigger hook (enabled or not). A behaviour that brings the first such hook to
// an object already inside a trigger hears the pair begin at the next step, as a fresh enter.
//
// A collider that is disabled, or whose object is deactivated or destroyed, ends its pairs:
// their exits come with the next fixed step. A collider destroyed before that step cannot
// wait for it, so its exits are delivered while it is being destroyed, when the other side
// can still look at it.
#include <cstdint>
#include <vector>

#include "platform/object/object.h"
#include "platform/physics/physics_space.h"
#include "platform/physics/trigger_tracker.h"

namespace engine {

class Collider2D;
class GameObject;

class TriggerDispatcher {
 public:
  enum class Leave { Disabled, Silent };

  /// Finds this step's pairs, then delivers the exits queued since the last step and the
  /// step's enters, stays and exits, in pair order.
  void Step(const PhysicsSpace& space);
  /// The shape with that serial is about to leave the space: its pairs end, and their exits
  /// are queued unless the leave is Silent (teardown).
  void Forget(const PhysicsSpace& space, uint64_t serial, Leave leave);
  /// Delivers now the queued exits that name this collider.
  void DeliverExitsOf(ObjectId collider);

 private:
  struct Delivery {
    TriggerPhase phase = TriggerPhase::Enter;
    ObjectId a;  // colliders
    ObjectId b;
  };

  Delivery ToDelivery(const PhysicsSpace& space, TriggerPhase phase, const ShapePair& pair) const;
  void Deliver(const Delivery& delivery) const;
  static void DeliverTo(GameObject& object, TriggerPhase phase, Collider2D* other);

  TriggerTracker tracker_;
  std::vector<ShapePair> pairs_;
  std::vector<ShapePair> removed_;
  std::vector<Delivery> queuedExits_;
  std::vector<Delivery> deliveries_;
};

}  // namespace engine
