/*
 * Keeps unordered lists of cameras and renderers that can be joined and left in constant time.
 * Each item's slot stores its registry and its index in the list, and Insert and Erase keep both
 * in step with the vectors. A null registry pointer means the item is not listed.
 */
#include "platform/render/render_registry.h"

#include <memory>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace engine {

std::uint64_t NextCreationSerial() {
  // One counter serves cameras and renderers of every engine in the process; the first serial is
  // 1.
  static std::uint64_t next = 0;
  return ++next;
}

RenderRegistry::~RenderRegistry() {
  // Items outliving the registry must not reach back into it.
  for (Camera* camera : cameras_) camera->slot_.registry = nullptr;
  for (Renderer* renderer : renderers_) renderer->slot_.registry = nullptr;
}

RenderRegistry& RenderRegistry::Of(Engine& engine) {
  if (RenderRegistry* registry = engine.GetService<RenderRegistry>()) return *registry;
  return *engine.AddService(std::make_unique<RenderRegistry>());
}

RenderRegistry* RenderRegistry::Find(const Engine& engine) { return engine.GetService<RenderRegistry>(); }

void RenderRegistry::Add(Camera& camera) { Insert(cameras_, camera); }
void RenderRegistry::Remove(Camera& camera) { Erase(cameras_, camera); }
void RenderRegistry::Add(Renderer& renderer) {
  ++rendererChanges_;
  Insert(renderers_, renderer);
}
void RenderRegistry::Remove(Renderer& renderer) {
  ++rendererChanges_;
  Erase(renderers_, renderer);
}

template <class T>
void RenderRegistry::Insert(std::vector<T*>& list, T& item) {
  // Adding a listed item again does nothing, so it cannot appear twice.
  if (item.slot_.registry) return;
  item.slot_.registry = this;
  item.slot_.index = list.size();
  list.push_back(&item);
}

template <class T>
void RenderRegistry::Erase(std::vector<T*>& list, T& item) {
  if (!item.slot_.registry) return;
  const std::size_t index = item.slot_.index;
  // Erasing B from [A, B, C] moves C to index 1 and must rewrite C's slot, or C's own removal
  // would hit the wrong place.
  list[index] = list.back();
  list[index]->slot_.index = index;
  list.pop_back();
  item.slot_.registry = nullptr;
}

}  // namespace engine
