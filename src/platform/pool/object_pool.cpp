/*
 * Hands out copies of a source, preferring a switched-off one over a new one. Both Spawn overloads
 * try Reuse first and file a fresh copy through Track under the source's address, so two equal
 * templates at different addresses have separate lists. Nobody reports a copy as returned: Reuse
 * finds it inactive on a later scan.
 */
#include "platform/pool/object_pool.h"

#include <algorithm>

#include "platform/content/content.h"
#include "platform/engine/engine.h"
#include "platform/object/game_object.h"

namespace engine {

ObjectPool& ObjectPool::Current() {
  Engine& engine = Engine::Current();
  if (ObjectPool* pool = engine.GetService<ObjectPool>()) return *pool;
  return *engine.AddService(std::make_unique<ObjectPool>());
}

GameObject* ObjectPool::Reuse(const void* key, std::optional<Vec3> position, bool active) {
  auto it = instances_.find(key);
  if (it == instances_.end()) return nullptr;
  // Drops dead copies first, so the loop below can use each object without a null check.
  std::erase_if(it->second, [](const Instance& i) { return !i.object || i.object->IsDestroying(); });
  for (Instance& instance : it->second) {
    GameObject* object = instance.object.Get();
    // A copy handed out inactive at count 3 stays reserved while its count is still 3; once
    // switched on the count differs, and it is free when next inactive.
    bool waitingForFirstUse = instance.handedOutAt == object->timesSwitchedOn();
    if (object->activeSelf() || waitingForFirstUse) continue;
    instance.handedOutAt = active ? -1 : object->timesSwitchedOn();
    // Moved before it is switched on, so it is never active at its old place.
    if (position) object->transform()->SetPosition(*position);
    if (active) object->SetActive(true);
    return object;
  }
  return nullptr;
}

void ObjectPool::Track(const void* key, GameObject* object, std::optional<Vec3> position, bool active) {
  if (!object) return;
  if (position) object->transform()->SetPosition(*position);
  instances_[key].push_back({object, active ? -1 : object->timesSwitchedOn()});
}

GameObject* ObjectPool::Spawn(const Template& source, std::optional<Vec3> position, bool active) {
  if (GameObject* reused = Reuse(&source, position, active)) return reused;
  GameObject* object = Content::Current().Instantiate(source, position, std::nullopt, nullptr, active);
  Track(&source, object, position, active);
  return object;
}

GameObject* ObjectPool::Spawn(const GameObject& source, std::optional<Vec3> position, bool active) {
  if (GameObject* reused = Reuse(&source, position, active)) return reused;
  GameObject* object = Content::Current().Instantiate(source, position.value_or(source.transform()->position()),
                                                      source.transform()->rotation());
  // No active flag goes into this Instantiate call, so the copy is switched off here, before Track
  // notes its switch-on count.
  if (object && !active) object->SetActive(false);
  Track(&source, object, position, active);
  return object;
}

size_t ObjectPool::CountFor(const void* source) const {
  auto it = instances_.find(source);
  if (it == instances_.end()) return 0;
  // Dead entries linger until the next Reuse for this source, so they are skipped here.
  return static_cast<size_t>(
      std::count_if(it->second.begin(), it->second.end(), [](const Instance& i) { return bool(i.object); }));
}

}  // namespace engine
