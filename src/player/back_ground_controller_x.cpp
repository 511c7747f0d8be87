/*
 * Scrolls three layers by one shared amount, x, multiplied by each layer's speed. The engine calls
 * both FixedUpdate and Update, and timeBase lets one of them through to Tick, so x is not advanced
 * twice per step. Start records where the camera stood, which the camera-driven mode measures
 * from.
 */
#include "player/back_ground_controller_x.h"

#include <cmath>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"

namespace evacgame {

void BackGroundControllerX::Start() {
  target = engine::Camera::main();
  if (target) {
    startPosX = target->transform()->position().x;
  } else {
    engine::Log::Error("BackGroundControllerX: there is no main camera; only auto-scrolling moves the layers");
  }
}

void BackGroundControllerX::FixedUpdate() {
  if (timeBase == Follow::FixedStep) Tick(engine::Time::fixedDeltaTime());
}

void BackGroundControllerX::Update() {
  if (timeBase == Follow::EveryFrame) Tick(engine::Time::deltaTime());
}

void BackGroundControllerX::Tick(float stepLength) {
  // This mode adds to x, while the camera mode replaces it. With neither a camera nor
  // auto-scrolling, x keeps its last value.
  if (autoScrolling) {
    x += stepLength * autoScrollingSpeed;
  } else if (const engine::Camera* camera = target.Get()) {
    x = camera->transform()->position().x - startPosX;
  }
  Scroll(Background.Get(), x * speedBG);
  Scroll(Midground.Get(), x * speedMG);
  Scroll(Forceground.Get(), x * speedFG);
}

void BackGroundControllerX::Scroll(engine::SpriteRenderer* layer, float amount) {
  // Whole textures are dropped because they look the same on a repeating layer. The sign stays:
  // 2.25 gives 0.25 and -2.25 gives -0.25.
  if (layer) layer->textureOffset.x = std::fmod(amount, 1.0f);
}

void BackGroundControllerX::Fields(engine::FieldVisitor& v) {
  v("autoScrolling", autoScrolling);
  v("autoScrollingSpeed", autoScrollingSpeed);
  v("timeBase", timeBase);
  v("Background", Background);
  v("speedBG", speedBG);
  v("Midground", Midground);
  v("speedMG", speedMG);
  v("Forceground", Forceground);
  v("speedFG", speedFG);
}

}  // namespace evacgame
