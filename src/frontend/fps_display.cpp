/*
 * Measures frame time as a running average and turns it into two text labels. Update feeds the
 * stored average through Smoothed, and LateUpdate hands the result to DrawOverlay, which builds
 * the labels with OverlayLabels and queues them. Those three helpers are static and keep nothing
 * between calls, so the caller owns the average.
 */
#include "frontend/fps_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "platform/ui/overlay.h"
#include "platform/ui/ui_service.h"

namespace evacgame {

namespace {
constexpr float kSmoothing = 0.1f;
constexpr float kResolutionLabelX = 250.0f;
constexpr engine::Color kOverlayColor{0.0f, 0.0f, 0.5f, 1.0f};
constexpr float kLargestSide = 16384.0f;

// A number with a fixed count of decimals, halves rounded away from zero.
std::string Fixed(double value, int decimals) {
  // Infinity and NaN are answered before the rounding, because printf would spell them its own
  // way.
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (std::isnan(value)) return "NaN";
  const double scale = std::pow(10.0, decimals);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, std::round(value * scale) / scale);
  return text;
}

// Truncated to whole pixels; content asking for no size, a negative or an absurd one gets
// the nearest size a screen can have.
int ScreenSide(float value) {
  // Written as a negated comparison so that NaN, which fails every ordering test, also ends up as
  // 1.
  if (!(value >= 1.0f)) return 1;
  // Capped before the cast, since converting a float beyond the range of int is undefined.
  return static_cast<int>(std::min(value, kLargestSide));
}
}  // namespace

void FPSDisplay::Start() {
  engine::DontDestroyOnLoad(gameObject());
  engine::Screen::RequestFullScreen(ScreenSide(resolution.x), ScreenSide(resolution.y));
  engine::Time::SetTargetFrameRate(setFPS);
}

void FPSDisplay::Update() { deltaTime = Smoothed(deltaTime); }

void FPSDisplay::LateUpdate() {
  if (showInfor) DrawOverlay(deltaTime);
}

float FPSDisplay::Smoothed(float smoothedSeconds) {
  // The average starts at 0 and climbs: with steady frames of 1/60 s the first update gives about
  // 0.00167 s, shown as 1.7 ms (600 fps), and later ones close in on 16.7 ms.
  return smoothedSeconds + (engine::Time::unscaledDeltaTime() - smoothedSeconds) * kSmoothing;
}

void FPSDisplay::DrawOverlay(float smoothedSeconds) {
  if (!engine::UiService::Find()) return;  // nothing draws the overlay
  for (engine::DrawText& label : OverlayLabels(smoothedSeconds, engine::Screen::width(), engine::Screen::height())) {
    engine::Overlay::Label(label.box, std::move(label.text), label.size, label.color, label.align);
  }
}

std::vector<engine::DrawText> FPSDisplay::OverlayLabels(float smoothedSeconds, int screenWidth, int screenHeight) {
  // Two percent of the height in whole pixels: 720 gives 1440 / 100 = 14.
  const int fontSize = screenHeight * 2 / 100;
  const float width = static_cast<float>(screenWidth);
  const float height = static_cast<float>(fontSize);
  const double seconds = smoothedSeconds;
  // A zero average, as before the first update, reads "Infinity fps" and avoids a division by
  // zero.
  const double fps = seconds > 0.0 ? 1.0 / seconds : std::numeric_limits<double>::infinity();
  auto label = [&](std::string text, float x) {
    return engine::DrawText{
        std::move(text), {x, 0.0f, width, height}, height, kOverlayColor, engine::TextAlign::UpperLeft};
  };
  return {label(Fixed(seconds * 1000.0, 1) + " ms (" + Fixed(fps, 0) + " fps)", 0.0f),
          label(std::to_string(screenWidth) + "x" + std::to_string(screenHeight), kResolutionLabelX)};
}

void FPSDisplay::Fields(engine::FieldVisitor& v) {
  v("showInfor", showInfor);
  v("resolution", resolution);
  v("setFPS", setFPS);
}

}  // namespace evacgame
