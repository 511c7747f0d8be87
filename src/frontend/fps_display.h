#pragma once
// FPSDisplay: the frame-time overlay on its own object. Once started it survives scene
// changes, asks the app for a full-screen view of `resolution` and sets the target frame
// rate; it keeps a smoothed frame time that ignores the time scale and, while showInfor is
// set, draws the same two labels as the settings object: "12.3 ms (81 fps)" and the screen
// size.
#include <vector>

#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/render/draw_list.h"

namespace evacgame {

class FPSDisplay : public engine::Behaviour {
 public:
  bool showInfor = true;
  engine::Vec2 resolution{1280.0f, 720.0f};
  int setFPS = 60;

  /// The overlay's labels for a smoothed frame time (seconds) on a screen of that size: the
  /// frame time and rate at the top left, the screen size 250 pixels to the right.
  static std::vector<engine::DrawText> OverlayLabels(float smoothedSeconds, int screenWidth, int screenHeight);
  /// The smoothed frame time moved a tenth of the way to this frame's unscaled one.
  static float Smoothed(float smoothedSeconds);
  /// Asks for the overlay's labels on the current screen; nothing without a UI.
  static void DrawOverlay(float smoothedSeconds);

  void Start() override;
  void Update() override;
  /// Asks for the overlay, which the UI draws after the frame's hooks.
  void LateUpdate() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  float deltaTime = 0.0f;  ///< smoothed frame time in seconds
};

}  // namespace evacgame
