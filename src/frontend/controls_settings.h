#pragma once
// ControlsSettings: how the player set up the on-screen controls (and vibration), kept in the preferences so
// that the desktop, the web page and a phone all start with it. Sizes and opacity are
// percent of the layout's own; each steps through a few values, and a stored value off the
// steps (an old build's, or a hand-edited store) reads as the nearest step.
#include <array>
#include <span>

namespace evacgame {

struct ControlsSettings {
  static constexpr std::array<int, 3> kSizeSteps = {80, 100, 120};
  static constexpr std::array<int, 4> kOpacitySteps = {40, 60, 80, 100};

  int stickSize = 100;
  int buttonSize = 100;
  int opacity = 100;
  bool leftHanded = false;     ///< stick on the right, the action buttons on the left
  bool vibration = true;       ///< where the device has a motor
  bool floatingStick = false;  ///< the stick comes to where the thumb lands
  bool autoFire = false;       ///< the soldier shoots by himself at an enemy in line

  static ControlsSettings Load();
  void Save() const;

  /// A buzz of that length, when the device has a motor and the player left vibration on.
  static void Pulse(int milliseconds);

  /// The step after the one nearest to value (after the last, the first).
  static int Next(std::span<const int> steps, int value);
  /// The step nearest to value.
  static int Nearest(std::span<const int> steps, int value);
};

}  // namespace evacgame
