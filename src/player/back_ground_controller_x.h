#pragma once
// BackGroundControllerX: scrolls up to three repeating background layers sideways at their
// own rates for a parallax effect, by the layers' texture offsets. The scroll amount either
// runs on by itself or is how far the main camera has moved since this started.
#include <cstdint>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace evacgame {

class BackGroundControllerX : public engine::Behaviour {
 public:
  /// Which clock the scrolling ticks on.
  enum class Follow : std::int32_t { FixedStep = 0, EveryFrame = 1 };

  bool autoScrolling = true;
  /// Scroll amount per second while autoScrolling.
  float autoScrollingSpeed = 1.0f;
  Follow timeBase = Follow::FixedStep;
  /// Each layer's offset is the scroll amount times its speed, wrapped to one texture.
  engine::Ref<engine::SpriteRenderer> Background;
  float speedBG = 0.1f;
  engine::Ref<engine::SpriteRenderer> Midground;
  float speedMG = 0.2f;
  engine::Ref<engine::SpriteRenderer> Forceground;
  float speedFG = 0.3f;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  void Tick(float stepLength);
  static void Scroll(engine::SpriteRenderer* layer, float amount);

  engine::Ref<engine::Camera> target;
  float startPosX = 0.0f;
  float x = 0.0f;  ///< scroll amount, world units
};

}  // namespace evacgame
