#pragma once
// An engine drawing into a DrawList of its own through a RenderService, at a chosen
// screen size (put back to the default afterwards), with helpers to place cameras and
// sprites.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_service.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

namespace engine::test {

struct RenderTestWorld {
  explicit RenderTestWorld(int width = 1280, int height = 720) {
    Screen::SetResolution(width, height);
    service = engine.AddService(std::make_unique<RenderService>(engine, list, textures));
  }
  ~RenderTestWorld() { Screen::SetResolution(1280, 720); }

  Camera* AddCamera(Vec3 position, float orthographicSize, const std::string& tag = "MainCamera") {
    GameObject* object = GameObject::Create("Camera");
    object->SetTag(tag);
    object->transform()->SetPosition(position);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = orthographicSize;
    return camera;
  }

  SpriteRenderer* AddSprite(const std::string& name, std::shared_ptr<const Sprite> sprite) {
    auto* renderer = GameObject::Create(name)->AddComponent<SpriteRenderer>();
    renderer->sprite = AssetRef<Sprite>(std::move(sprite), "Test/" + name);
    return renderer;
  }

  std::vector<DrawQuad> Frame() {
    engine.Step(1.0f / 60.0f);
    std::vector<DrawQuad> quads;
    for (const DrawCommand& command : list.commands) {
      if (const auto* quad = std::get_if<DrawQuad>(&command)) quads.push_back(*quad);
    }
    return quads;
  }

  // The list and the bank outlive the engine that draws into them.
  DrawList list;
  TextureBank textures;
  Engine engine;
  RenderService* service = nullptr;
};

/// A sprite of width x height texels on texture 3, 100 texels to the unit.
inline std::shared_ptr<Sprite> TestSprite(float width, float height, Vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "Test/Frame";
  sprite->texture = 3;
  sprite->rect = {4, 8, width, height};
  sprite->pivot = pivot;
  return sprite;
}

}  // namespace engine::test
