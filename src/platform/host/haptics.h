#pragma once
// Haptics: the device's vibration motor, where it has one. The app installs a backend for a
// motor it can drive (the web page's, on a phone); with none installed (desktop, headless,
// tests) there is no motor, and the game neither offers vibration nor asks for it.
// Process-wide, as there is one device.
namespace engine {

class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual void Vibrate(int milliseconds) = 0;
};

class Haptics {
 public:
  /// backend is not owned and must outlive its installation; nullptr removes it.
  static void Install(HapticsBackend* backend);
  static bool Available();
  /// Nothing happens without a motor or for a duration below one millisecond.
  static void Vibrate(int milliseconds);
};

}  // namespace engine
