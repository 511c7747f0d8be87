#pragma once
// Fades: a colour or an opacity moved to a target over some seconds of game time, as a
// routine the caller starts and so owns:
//
//   StartCoroutine(FadeColor(renderer, Color::Clear(), 0.5f));
//
// The value is written once per frame from the next one on and lands exactly on the target
// at the end; a paused game holds it. Once the object holding the value is destroyed the
// fade ends quietly. Anything with a colour or an opacity fades through a FadeTarget.
#include <functional>

#include "platform/math/color.h"
#include "platform/object/object.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"

namespace engine {

class SpriteRenderer;

/// A value of some scene object reached through a checked id: the accessors run only while
/// the object lives.
template <class V>
struct FadeTarget {
  ObjectId owner;
  std::function<V(Object&)> get;
  std::function<void(Object&, V)> set;

  /// A public field of a component, as in FadeTarget<float>::Field(group, &Group::alpha).
  template <class T>
  static FadeTarget Field(T* component, V T::*field) {
    return {component ? component->Id() : ObjectId{},
            [field](Object& object) { return static_cast<T&>(object).*field; },
            [field](Object& object, V value) { static_cast<T&>(object).*field = value; }};
  }
};

Routine Fade(FadeTarget<Color> target, Color to, float seconds);
Routine Fade(FadeTarget<float> target, float to, float seconds);

/// The renderer's tint, alpha included.
Routine FadeColor(Ref<SpriteRenderer> renderer, Color to, float seconds);
/// Only the alpha of the renderer's tint.
Routine FadeAlpha(Ref<SpriteRenderer> renderer, float alpha, float seconds);

}  // namespace engine
