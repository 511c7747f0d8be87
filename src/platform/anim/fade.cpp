/*
 * Runs fades as coroutines: the public functions wrap a renderer or value in a FadeTarget, and
 * FadeValue reads the start value once, then writes a blend after each NextFrame until the time is
 * up.
 */
#include "platform/anim/fade.h"

#include <algorithm>

#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"

namespace engine {
namespace {

Color Blend(Color from, Color to, float t) { return Lerp(from, to, t); }
float Blend(float from, float to, float t) { return Mathf::Lerp(from, to, t); }

// The target is taken by value so that its accessors live in the coroutine across suspensions.
template <class V>
Routine FadeValue(FadeTarget<V> target, V to, float seconds) {
  Object* object = Object::Find(target.owner);
  if (!object) co_return;
  const V from = target.get(*object);
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    co_await NextFrame();
    // Looked up again after each wait, as the object may have been destroyed meanwhile. For a 0.5
    // second fade with 0.2 second frames, the blends are 0.4 and 0.8, then the exact target.
    object = Object::Find(target.owner);
    if (!object) co_return;
    elapsed += Time::deltaTime();
    // The last step writes the target itself, not a blend that rounds near it.
    target.set(*object, elapsed < seconds ? Blend(from, to, elapsed / seconds) : to);
  }
  // Without a duration the loop never runs, so the target is written at once.
  if (seconds <= 0.0f) target.set(*object, to);
}

}  // namespace

Routine Fade(FadeTarget<Color> target, Color to, float seconds) { return FadeValue(std::move(target), to, seconds); }
Routine Fade(FadeTarget<float> target, float to, float seconds) { return FadeValue(std::move(target), to, seconds); }

Routine FadeColor(Ref<SpriteRenderer> renderer, Color to, float seconds) {
  return Fade(FadeTarget<Color>::Field(renderer.Get(), &SpriteRenderer::color), to, seconds);
}

// Touches only the alpha of the live colour, so tint changes made elsewhere during the fade
// survive.
Routine FadeAlpha(Ref<SpriteRenderer> renderer, float alpha, float seconds) {
  FadeTarget<float> target{renderer ? renderer->Id() : ObjectId{},
                           [](Object& object) { return static_cast<SpriteRenderer&>(object).color.a; },
                           [](Object& object, float value) { static_cast<SpriteRenderer&>(object).color.a = value; }};
  return Fade(std::move(target), alpha, seconds);
}

}  // namespace engine
