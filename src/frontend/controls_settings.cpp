/*
 * Keeps the control settings in the player preferences as integers, one key for each setting, with
 * flags as 0 or 1. Load snaps sizes and opacity to their allowed steps, and Save writes every
 * value back. Pulse reads the stored vibration flag itself, so callers need no settings object.
 */
#include "frontend/controls_settings.h"

#include <cstdlib>

#include "platform/host/haptics.h"
#include "platform/prefs/player_prefs.h"

namespace evacgame {
namespace {

// Saved choices are found by these keys; changing one makes the player's stored value read as the
// default.
constexpr const char* kStickSize = "ControlsStickSize";
constexpr const char* kButtonSize = "ControlsButtonSize";
constexpr const char* kOpacity = "ControlsOpacity";
constexpr const char* kLeftHanded = "ControlsLeftHanded";
constexpr const char* kVibration = "ControlsVibration";
constexpr const char* kFloatingStick = "ControlsFloatingStick";
constexpr const char* kAutoFire = "ControlsAutoFire";

}  // namespace

int ControlsSettings::Nearest(std::span<const int> steps, int value) {
  // The list of steps must not be empty, as its first entry is the starting guess.
  int best = steps.front();
  for (int step : steps) {
    // The strict comparison keeps the earlier step on a tie: 90 is 10 away from both 80 and 100,
    // and reads as 80.
    if (std::abs(step - value) < std::abs(best - value)) best = step;
  }
  return best;
}

int ControlsSettings::Next(std::span<const int> steps, int value) {
  // Snapping first lets a value off the steps still move on: 95 counts as 100 and gives 120. The
  // last step finds no successor in the loop and falls through to the first, so 120 gives 80.
  const int current = Nearest(steps, value);
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    if (steps[i] == current) return steps[i + 1];
  }
  return steps.front();
}

ControlsSettings ControlsSettings::Load() {
  ControlsSettings settings;
  // The struct's own initial values are the fallbacks, so a size or opacity never saved reads as
  // 100.
  settings.stickSize = Nearest(kSizeSteps, engine::PlayerPrefs::GetInt(kStickSize, settings.stickSize));
  settings.buttonSize = Nearest(kSizeSteps, engine::PlayerPrefs::GetInt(kButtonSize, settings.buttonSize));
  settings.opacity = Nearest(kOpacitySteps, engine::PlayerPrefs::GetInt(kOpacity, settings.opacity));
  settings.leftHanded = engine::PlayerPrefs::GetInt(kLeftHanded, 0) != 0;
  // Vibration falls back to 1 and the other flags to 0, matching the struct's initial values.
  // Pulse uses the same fallback, so the two must change together.
  settings.vibration = engine::PlayerPrefs::GetInt(kVibration, 1) != 0;
  settings.floatingStick = engine::PlayerPrefs::GetInt(kFloatingStick, 0) != 0;
  settings.autoFire = engine::PlayerPrefs::GetInt(kAutoFire, 0) != 0;
  return settings;
}

void ControlsSettings::Save() const {
  engine::PlayerPrefs::SetInt(kStickSize, stickSize);
  engine::PlayerPrefs::SetInt(kButtonSize, buttonSize);
  engine::PlayerPrefs::SetInt(kOpacity, opacity);
  engine::PlayerPrefs::SetInt(kLeftHanded, leftHanded ? 1 : 0);
  engine::PlayerPrefs::SetInt(kVibration, vibration ? 1 : 0);
  engine::PlayerPrefs::SetInt(kFloatingStick, floatingStick ? 1 : 0);
  engine::PlayerPrefs::SetInt(kAutoFire, autoFire ? 1 : 0);
}

void ControlsSettings::Pulse(int milliseconds) {
  if (engine::Haptics::Available() && engine::PlayerPrefs::GetInt(kVibration, 1) != 0)
    engine::Haptics::Vibrate(milliseconds);
}

}  // namespace evacgame
