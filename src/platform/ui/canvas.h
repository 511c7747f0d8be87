#pragma once
// Canvas: the root of a tree of UI objects drawn over the world, covering the screen. Its
// layout is made for referenceResolution (1280x720) and scaled to the screen by
//
//   scale = (screenWidth / reference.x)^(1 - m) * (screenHeight / reference.y)^m
//
// with m = matchWidthOrHeight in [0, 1]: 0 keeps the design width across the screen, 1 the
// design height, and values between blend the two on a logarithmic scale (so 0.5 treats a
// screen twice as wide and half as high as the design like the design itself). With expand
// set, the scale is the smaller of the two ratios instead, so the whole design fits on any
// screen (a phone wider than the design, a tablet narrower) and the spare room goes to the
// anchors; matchWidthOrHeight is then not read. Canvases
// paint in increasing sortingOrder; equal orders paint in the order they were switched on.
// A Canvas below another canvas's object starts a canvas of its own, laid out on the screen.
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"

namespace engine {

class Canvas final : public Behaviour {
 public:
  int sortingOrder = 0;
  float matchWidthOrHeight = 0.0f;
  bool expand = false;
  Vec2 referenceResolution{1280.0f, 720.0f};

  /// Screen pixels per canvas unit on a screen of that size.
  float ScaleFor(int screenWidth, int screenHeight) const;

  void Fields(FieldVisitor& v) override;
  bool UsesFrameHooks() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
