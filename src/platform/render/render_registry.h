#pragma once
// RenderRegistry: the cameras and renderers of one engine that are active and enabled,
// kept up to date by their enable and disable hooks so that a frame never has to search
// the scene for them. Order inside the lists means nothing; each item carries its
// creation serial, which is what sorting and Camera::main go by.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/engine_service.h"

namespace engine {

class Camera;
class Engine;
class RenderRegistry;
class Renderer;

/// A fresh number per camera or renderer made, rising in creation order.
std::uint64_t NextCreationSerial();

/// A camera's or renderer's place in its registry.
struct RenderSlot {
  std::uint64_t serial = NextCreationSerial();
  RenderRegistry* registry = nullptr;  ///< set while the item is listed
  std::size_t index = 0;
};

class RenderRegistry final : public EngineService {
 public:
  ~RenderRegistry() override;

  /// The engine's registry, added as a service when it has none yet.
  static RenderRegistry& Of(Engine& engine);
  /// The engine's registry, or nullptr when nothing was ever listed.
  static RenderRegistry* Find(const Engine& engine);

  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Renderer*>& renderers() const { return renderers_; }
  /// Counts the renderers listed and unlisted: while it stays the same, so do the renderers.
  std::uint64_t rendererChanges() const { return rendererChanges_; }

 private:
  template <class T>
  void Insert(std::vector<T*>& list, T& item);
  template <class T>
  static void Erase(std::vector<T*>& list, T& item);

  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  std::uint64_t rendererChanges_ = 0;
};

}  // namespace engine
