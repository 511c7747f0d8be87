#pragma once
// Screen: the size of the game's view in pixels, set by the app when its window or canvas
// changes (1280x720 until then), and the game's way to ask the app for a size of its own.
// Process-wide, as there is one screen per running game.
//
// Screen points have one convention everywhere: pixels with the origin at the top left and
// y down — the pointer and touches, Camera's screen conversions, the user interface, the
// DrawList, scripted taps and screenshots all agree.
namespace engine {

class ScreenBackend;

class Screen {
 public:
  static int width();
  static int height();
  /// Sizes below one pixel are taken as one, so conversions never divide by zero.
  static void SetResolution(int width, int height);

  /// Routes requests to backend (not owned; it must outlive its installation); nullptr
  /// drops them, as a bare engine in a test has no app to ask.
  static void Install(ScreenBackend* backend);
  /// Asks the app for a full-screen view of width x height pixels (below one taken as one);
  /// the size the app then has arrives through SetResolution.
  static void RequestFullScreen(int width, int height);
};

}  // namespace engine
