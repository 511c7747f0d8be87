#pragma once
// RenderService: at frame step 8 it rebuilds the world part of the app's DrawList: it
// clears the list, takes the screen size from Screen and the clear colour from the main
// camera, and appends the quads of every active, enabled renderer, sorted back to front
// by sorting layer, sortingOrder and creation, in DrawList pixels. Services added after it
// (the UI) append on top; without a main camera only the clear colour is set.
//
// The sorting layers come from the content's sorting_layers.json (read through the
// engine's Content service on the first frame) unless SetSortingLayers gave them. A
// renderer naming a layer not in the list is drawn in "Default", with one warning per name.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/engine_service.h"
#include "platform/render/draw_list.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/texture_bank.h"

namespace engine {

class Engine;
class RenderRegistry;
class Renderer;

class RenderService final : public EngineService {
 public:
  /// list and textures belong to the app and must outlive the service.
  RenderService(Engine& engine, DrawList& list, TextureBank& textures);

  DrawList& drawList() { return list_; }
  TextureBank& textures() { return textures_; }
  void SetSortingLayers(SortingLayers layers) {
    layers_ = std::move(layers);
    sorted_ = false;  // last frame's layer places were in the old list
  }
  const SortingLayers& sortingLayers();

  /// The renderers of the last frame in the order they were drawn.
  std::vector<const Renderer*> drawOrder() const;

  void Draw() override;

 private:
  struct Entry {
    int layer = 0;
    int order = 0;
    std::uint64_t serial = 0;
    const Renderer* renderer = nullptr;
  };

  void Sort();
  /// Reads the keys of last frame's renderers again and mends last frame's order; false
  /// (order_ left for a whole sort) when the renderers changed or a layer name is unknown.
  bool Resort();
  int LayerOf(const Renderer& renderer);

  Engine& engine_;
  RenderRegistry& registry_;
  DrawList& list_;
  TextureBank& textures_;
  std::optional<SortingLayers> layers_;
  std::vector<Entry> order_;
  std::uint64_t sortedChanges_ = 0;  ///< the registry's rendererChanges() when order_ was made
  bool sorted_ = false;
  std::set<std::string, std::less<>> unknownLayers_;
};

}  // namespace engine
