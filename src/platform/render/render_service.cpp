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

void RenderService::Sort() {
  order_.clear();
  for (const Renderer* renderer : registry_.renderers()) {
    order_.push_back({LayerOf(*renderer), renderer->sortingOrder, renderer->creationSerial(), renderer});
  }
  std::sort(order_.begin(), order_.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.layer, a.order, a.serial) < std::tie(b.layer, b.order, b.serial);
  });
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
