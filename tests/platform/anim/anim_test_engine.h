#pragma once
// An engine whose content folder is tests/data/anim, with the animation module registered
// and a stand-in sprite loader: every path under "Sprites/" is a sprite named after it.
#include <memory>
#include <string>

#include "platform/anim/anim_components.h"
#include "platform/anim/animator.h"
#include "platform/content/content.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace engine::test {

struct AnimTestEngine {
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit AnimTestEngine(const std::string& contentDir = EVAC_SOURCE_DIR "/tests/data/anim") {
    content = engine.AddService(std::make_unique<Content>(engine, contentDir));
    RegisterAnimComponents(content->registry());
    RegisterAnimAssets(content->resources());
    content->resources().RegisterLoader<Sprite>([](Resources&, const std::string& path) -> std::shared_ptr<Sprite> {
      if (!path.starts_with("Sprites/")) return nullptr;
      auto sprite = std::make_shared<Sprite>();
      sprite->name = path;
      return sprite;
    });
    Log::SetEchoToStderr(false);
  }
  ~AnimTestEngine() { Log::SetEchoToStderr(true); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }

  AssetRef<AnimationSet> Set(const std::string& path) {
    return AssetRef<AnimationSet>(content->resources().Load<AnimationSet>(path), path);
  }

  /// A live object with a sprite renderer and an animator playing the set.
  Animator* Spawn(const std::string& setPath, const std::string& name = "soldier") {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<SpriteRenderer>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetAnimationSet(Set(setPath));
    return animator;
  }

  Engine engine;
  Content* content = nullptr;
};

}  // namespace engine::test
