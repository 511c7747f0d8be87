#include "platform/physics/trigger_dispatcher.h"

#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"

namespace engine {
namespace {

Collider2D* FindCollider(ObjectId id) { return static_cast<Collider2D*>(Object::Find(id)); }

}  // namespace

TriggerDispatcher::Delivery TriggerDispatcher::ToDelivery(const PhysicsSpace& space, TriggerPhase phase,
                                                          const ShapePair& pair) const {
  auto* a = static_cast<Collider2D*>(space.UserData(pair.shapeA));
  auto* b = static_cast<Collider2D*>(space.UserData(pair.shapeB));
  return {phase, a->Id(), b->Id()};
}

void TriggerDispatcher::Step(const PhysicsSpace& space) {
  space.CollectTriggerPairs(pairs_);
  tracker_.Update(pairs_);
  // Hooks may end pairs (queueing exits for the next step) or destroy colliders, so this
  // step's work is taken out first and each delivery looks its colliders up again.
  std::vector<Delivery> work;
  work.swap(deliveries_);
  work.clear();
  work.insert(work.end(), queuedExits_.begin(), queuedExits_.end());
  queuedExits_.clear();
  for (const TriggerEvent& event : tracker_.Events()) work.push_back(ToDelivery(space, event.phase, event.pair));
  for (const Delivery& delivery : work) Deliver(delivery);
  work.swap(deliveries_);
}

void TriggerDispatcher::Forget(const PhysicsSpace& space, uint64_t serial, Leave leave) {
  removed_.clear();
  tracker_.Forget(serial, removed_);
  if (leave == Leave::Silent) return;
  for (const ShapePair& pair : removed_) queuedExits_.push_back(ToDelivery(space, TriggerPhase::Exit, pair));
}

void TriggerDispatcher::DeliverExitsOf(ObjectId collider) {
  std::vector<Delivery> now;
  std::erase_if(queuedExits_, [&](const Delivery& d) {
    if (d.a != collider && d.b != collider) return false;
    now.push_back(d);
    return true;
  });
  for (const Delivery& delivery : now) Deliver(delivery);
}

void TriggerDispatcher::Deliver(const Delivery& delivery) const {
  Collider2D* a = FindCollider(delivery.a);
  Collider2D* b = FindCollider(delivery.b);
  if (!a || !b) return;
  // An earlier hook of this step may have switched one off: its exit is already queued.
  if (delivery.phase != TriggerPhase::Exit && (!a->world_ || !b->world_)) return;
  DeliverTo(*a->gameObject(), delivery.phase, b);
  if (FindCollider(delivery.a) && FindCollider(delivery.b)) DeliverTo(*b->gameObject(), delivery.phase, a);
}

void TriggerDispatcher::DeliverTo(GameObject& object, TriggerPhase phase, Collider2D* other) {
  // By index and up to the count at the start: a hook may add components (they wait for the
  // next event) but removal waits for the end of the frame.
  if (object.triggerTakers() == 0) return;
  ObjectId self = object.Id();
  size_t count = object.components().size();
  for (size_t i = 0; i < count && Object::Find(self) && object.activeInHierarchy() && i < object.components().size();
       ++i) {
    Behaviour* behaviour = object.components()[i]->AsBehaviour();
    if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
    switch (phase) {
      case TriggerPhase::Enter:
        behaviour->OnTriggerEnter2D(other);
        break;
      case TriggerPhase::Stay:
        behaviour->OnTriggerStay2D(other);
        break;
      case TriggerPhase::Exit:
        behaviour->OnTriggerExit2D(other);
        break;
    }
  }
}

}  // namespace engine
