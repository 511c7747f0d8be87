#include "platform/render/render_service.h"

#include <algorithm>
#include <tuple>

#include "platform/content/content.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/render_registry.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace engine {

RenderService::RenderService(Engine& engine, DrawList& list, TextureBank& textures)
    : engine_(engine), registry_(RenderRegistry::Of(engine)), list_(list), textures_(textures) {}

const SortingLayers& RenderService::sortingLayers() {
  if (!layers_) {
    Content* content = engine_.GetService<Content>();
    layers_ = content ? SortingLayers::Load(content->resources()) : SortingLayers{};
  }
  return *layers_;
}

std::vector<const Renderer*> RenderService::drawOrder() const {
  std::vector<const Renderer*> out;
  out.reserve(order_.size());
  for (const Entry& entry : order_) out.push_back(entry.renderer);
  return out;
}

void RenderService::Draw() {
  list_.Clear();
  list_.screenWidth = Screen::width();
  list_.screenHeight = Screen::height();
  const Camera* camera = Camera::main();
  list_.clearColor = camera ? camera->backgroundColor : Color::Black();
  Sort();
  if (!camera) return;
  const ViewTransform view = camera->view();
  for (const Entry& entry : order_) entry.renderer->Draw(view, list_);
}

namespace {

bool Before(const auto& a, const auto& b) {
  return std::tie(a.layer, a.order, a.serial) < std::tie(b.layer, b.order, b.serial);
}

}  // namespace

// Every key ends in the renderer's creation serial, so there is one right order, however it
// is reached.
void RenderService::Sort() {
  if (Resort()) return;
  sorted_ = true;
  sortedChanges_ = registry_.rendererChanges();
  order_.clear();
  for (const Renderer* renderer : registry_.renderers()) {
    order_.push_back({LayerOf(*renderer), renderer->sortingOrder, renderer->creationSerial(), renderer});
  }
  std::sort(order_.begin(), order_.end(), [](const Entry& a, const Entry& b) { return Before(a, b); });
}

// From one frame to the next few renderers come or go and few change their order (a walker's
// depth order steps now and then), so last frame's order is nearly right: mending it by
// insertion costs a look at each renderer where a whole sort of a crowd's renderers cost
// twenty comparisons each. A frame whose order moved much gives up and sorts whole.
bool RenderService::Resort() {
  if (!sorted_ || sortedChanges_ != registry_.rendererChanges()) return false;
  const SortingLayers& layers = sortingLayers();
  const std::vector<std::string>& names = layers.names();
  for (Entry& entry : order_) {
    // Most renderers keep their layer: its name is compared first.
    const std::string& name = entry.renderer->sortingLayerName;
    if (name != names[static_cast<size_t>(entry.layer)]) {
      // An unknown name warns naming its renderer; the whole sort keeps that in list order.
      const int layer = layers.IndexOf(name);
      if (layer < 0) return false;
      entry.layer = layer;
    }
    entry.order = entry.renderer->sortingOrder;
  }
  size_t moves = 0;
  const size_t budget = 4 * order_.size() + 64;
  for (size_t i = 1; i < order_.size(); ++i) {
    const Entry entry = order_[i];
    size_t at = i;
    for (; at > 0 && Before(entry, order_[at - 1]) && moves <= budget; --at, ++moves) order_[at] = order_[at - 1];
    order_[at] = entry;
    if (moves > budget) {
      std::sort(order_.begin(), order_.end(), [](const Entry& a, const Entry& b) { return Before(a, b); });
      return true;
    }
  }
  return true;
}

int RenderService::LayerOf(const Renderer& renderer) {
  const SortingLayers& layers = sortingLayers();
  const int index = layers.IndexOf(renderer.sortingLayerName);
  if (index >= 0) return index;
  if (!unknownLayers_.contains(renderer.sortingLayerName)) {
    unknownLayers_.insert(renderer.sortingLayerName);
    Log::Warning("render: sorting layer '" + renderer.sortingLayerName + "' of '" + renderer.name() + "' is not in " +
                 SortingLayers::kFile + "; drawn in Default");
  }
  return layers.DefaultIndex();
}

}  // namespace engine
