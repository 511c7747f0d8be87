/*
 * Keeps the game objects in creation order and decides when their hooks run. MakeLive wakes a new
 * tree from parent to child, and RunStarts must then start a behaviour before the update walks
 * call it. QueueDestroy collects ids that FlushDestroys works off, and DestroyTree takes children
 * before their parent. The frame lists hold plain pointers, so a destroyed behaviour's places
 * become null first and Compact sweeps them later.
 */
#include "platform/object/world.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"

namespace engine {

World::World() = default;

World::~World() { Clear(); }

void World::Clear() {
  // No hooks run: this is teardown, not a scene switch. Newest first, so children go
  // before the parents they were made under.
  for (auto& object : objects_) object->live_ = false;
  while (!objects_.empty()) objects_.pop_back();
  updateList_.clear();
  updates_.clear();
  lateUpdates_.clear();
  fixedUpdates_.clear();
  startQueue_.clear();
  destroyQueue_.clear();
  delayedDestroys_.clear();
}

World& World::Current() { return Engine::Current().world(); }

GameObject* World::CreateObject(std::string name, int scene) {
  auto object = std::make_unique<GameObject>(std::move(name));
  object->scene_ = scene;
  GameObject* raw = object.get();
  objects_.push_back(std::move(object));
  return raw;
}

void World::MakeLive(GameObject* root) {
  // A live root ends the call at once, children included, so a second call sends no second round
  // of hooks.
  if (root->live_) return;
  root->live_ = true;
  Transform* parent = root->transform()->parent();
  // The parent's flag must be settled by now, which the parent-first walk ensures below the root.
  // Under an inactive parent the object still becomes live, but gets no call here.
  root->activeInHierarchy_ = root->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy());
  if (root->activeInHierarchy_) {
    // Copy: hooks may add components.
    std::vector<Component*> components;
    for (auto& c : root->components_) components.push_back(c.get());
    for (Component* c : components) c->OnActiveChanged();
  }
  std::vector<Transform*> children = root->transform()->children();
  for (Transform* child : children) MakeLive(child->gameObject());
}

void World::OnComponentAttached(Component* component) {
  Behaviour* behaviour = component->AsBehaviour();
  if (behaviour && behaviour->UsesFrameHooks()) {
    updateList_.push_back(behaviour);
    if (behaviour->frameHooks_ & Behaviour::kUpdate) updates_.push_back(behaviour);
    if (behaviour->frameHooks_ & Behaviour::kLateUpdate) lateUpdates_.push_back(behaviour);
    if (behaviour->frameHooks_ & Behaviour::kFixedUpdate) fixedUpdates_.push_back(behaviour);
  }
  if (component->gameObject()->live_ && component->gameObject()->activeInHierarchy()) {
    component->OnActiveChanged();
  }
}

// Keeps the id, not the pointer: RunStarts skips an entry whose behaviour can no longer be found.
void World::QueueStart(Behaviour* behaviour) { startQueue_.push_back(behaviour->Id()); }

void World::QueueDestroy(Object* object, float delay) {
  if (!object || object->IsDestroying()) return;
  if (delay > 0.0f) {
    // destroying_ stays false during the wait, so the object can still be found by name and can be
    // destroyed sooner by another call.
    delayedDestroys_.push_back({object->Id(), now_ + ClockTicks::FromDuration(delay)});
    return;
  }
  object->destroying_ = true;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    // Children enter the queue ahead of their parent: P with children A and B queues A, B, P. The
    // mark set above keeps each from being queued twice.
    for (Transform* child : go->transform()->children()) QueueDestroy(child->gameObject(), 0.0f);
  }
  destroyQueue_.push_back(object->Id());
}

void World::FlushDestroys() {
  std::vector<DelayedDestroy> due;
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
    if (d.due > now_) return false;
    due.push_back(d);
    return true;
  });
  for (const DelayedDestroy& d : due) QueueDestroy(Object::Find(d.id), 0.0f);
  // Destroy hooks may destroy more; keep flushing until the queue stays empty.
  while (!destroyQueue_.empty()) {
    // Takes the whole batch, so hooks queue into an empty destroyQueue_ and not into the vector
    // being walked. An object already gone with an earlier tree reaches DestroyNow as null.
    std::vector<ObjectId> queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (ObjectId id : queue) DestroyNow(Object::Find(id));
  }
  if (needsCompact_) Compact();
}

void World::DestroyNow(Object* object) {
  if (!object) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyTree(go);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    DestroyComponent(component);
  }
}

// Skips the queue, so the object is gone on return. It must not be null, and the call belongs
// outside the Run walks: Compact shifts entries, while a walk relies on the count taken at its
// start.
void World::DestroyImmediate(GameObject* object) {
  object->destroying_ = true;
  DestroyTree(object);
  if (needsCompact_) Compact();
}

void World::DestroyComponent(Component* component) {
  GameObject* owner = component->gameObject();
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
  if (it == list.end() || component == owner->transform()) return;
  component->destroying_ = true;
  if (Behaviour* behaviour = component->AsBehaviour()) {
    if (behaviour->live_) {
      behaviour->live_ = false;
      behaviour->OnDisable();
    }
    // Comes after OnDisable, so whatever that hook started on the behaviour is stopped too.
    Engine::Current().routines().StopAll(behaviour);
    Engine::Current().invoker().CancelAll(behaviour->Id());
    if (behaviour->awoken_) behaviour->OnDestroy();
  } else if (owner->activeInHierarchy() && owner->live_) {
    // The owner reads as inactive for this one call, so the component reacts as if switched off.
    // The flag is then restored, because the owner itself stays active.
    owner->activeInHierarchy_ = false;
    component->OnActiveChanged();
    owner->activeInHierarchy_ = true;
  }
  if (Behaviour* behaviour = component->AsBehaviour()) {
    Unlist(behaviour);
    if (behaviour->TakesTriggers()) --owner->triggerTakers_;
  }
  needsCompact_ = true;
  // Erase after the hooks: they may still read the component.
  auto again = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
  // The hooks may have changed the list, so the iterator from the first search cannot be used
  // here.
  if (again != list.end()) list.erase(again);
}

void World::DestroyTree(GameObject* object) {
  object->destroying_ = true;
  // Disable hooks run for the whole tree before any destroy hook, so no OnDestroy sees a
  // half-dismantled child still enabled.
  if (object->live_ && object->activeInHierarchy_) {
    object->activeSelf_ = false;
    object->PropagateActive();
  }
  // Until none are left: a destroy hook may parent a new child to the object, which must go
  // with it rather than keep a pointer to a freed parent.
  auto destroyChildren = [&] {
    while (Transform* child = object->transform()->GetChild(0)) DestroyTree(child->gameObject());
  };
  // Each DestroyTree detaches its object from the parent, which is what ends the loop. With
  // children A and B, A goes, B becomes child 0 and goes next, then none are left.
  destroyChildren();
  // By index: a destroy hook may add components, and those go with the object too (else
  // the update list would keep them past their object).
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    c->destroying_ = true;
    if (Behaviour* behaviour = c->AsBehaviour()) {
      Engine::Current().routines().StopAll(behaviour);
      Engine::Current().invoker().CancelAll(behaviour->Id());
      if (behaviour->awoken_) behaviour->OnDestroy();
      Unlist(behaviour);
    }
  }
  destroyChildren();
  object->transform()->SetParent(nullptr, false);
  needsCompact_ = true;
  // Looked up only now, since hooks may have shifted the positions. Erasing frees the object and
  // its components.
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
  if (it != objects_.end()) objects_.erase(it);
}

// Emptying a place instead of erasing it keeps the indexes valid for a walk whose hook destroyed
// something. The bits tested must match those in OnComponentAttached, or a stale pointer would
// stay listed.
void World::Unlist(const Behaviour* behaviour) {
  if (!behaviour->UsesFrameHooks()) return;
  auto unlist = [behaviour](std::vector<Behaviour*>& list) {
    for (Behaviour*& entry : list) {
      if (entry == behaviour) entry = nullptr;
    }
  };
  unlist(updateList_);
  if (behaviour->frameHooks_ & Behaviour::kUpdate) unlist(updates_);
  if (behaviour->frameHooks_ & Behaviour::kLateUpdate) unlist(lateUpdates_);
  if (behaviour->frameHooks_ & Behaviour::kFixedUpdate) unlist(fixedUpdates_);
}

void World::Compact() {
  std::erase(updateList_, nullptr);
  std::erase(updates_, nullptr);
  std::erase(lateUpdates_, nullptr);
  std::erase(fixedUpdates_, nullptr);
  needsCompact_ = false;
}

void World::RunFixedUpdate() {
  // The count is fixed here, so behaviours attached by a hook wait for the next walk. Indexing
  // still works if the vector grows meanwhile.
  size_t count = fixedUpdates_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = fixedUpdates_[i];
    if (b && b->live_ && b->started_) b->FixedUpdate();
  }
}

void World::RunStarts() {
  // Starts may enable more behaviours; they start in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(Object::Find(startQueue_[i]));
    if (!b) continue;
    // Cleared even if the start is skipped below, so a behaviour disabled while waiting can be
    // queued again.
    b->startQueued_ = false;
    if (b->started_ || !b->live_) continue;
    // Set before the hook runs: if Start gets the behaviour queued again, the check above drops
    // that entry.
    b->started_ = true;
    b->Start();
  }
  startQueue_.clear();
}

void World::RunUpdate() {
  size_t count = updates_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = updates_[i];
    if (b && b->live_ && b->started_) b->Update();
  }
}

void World::RunLateUpdate() {
  size_t count = lateUpdates_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = lateUpdates_[i];
    if (b && b->live_ && b->started_) b->LateUpdate();
  }
}

// The earliest created match wins. Objects not yet live or marked for destruction are passed over
// even with includeInactive.
GameObject* World::Find(std::string_view name, bool includeInactive) const {
  for (const auto& object : objects_) {
    if (!object->live_ || object->IsDestroying()) continue;
    if (!includeInactive && !object->activeInHierarchy()) continue;
    if (object->name() == name) return object.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object->live_ && !object->IsDestroying() && object->activeInHierarchy() && object->tag() == tag) {
      return object.get();
    }
  }
  return nullptr;
}

// Unlike Find, this also lists objects that are not yet live or are waiting to be destroyed.
std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (!object->transform()->parent()) roots.push_back(object.get());
  }
  return roots;
}

}  // namespace engine
