#pragma once
// Screen: the size of the game's view in pixels, set by the app when its window or canvas
// changes (1280x720 until then). Process-wide, as there is one screen per running game.
//
// Screen points have one convention everywhere: pixels with the origin at the top left and
// y down — the pointer and touches, Camera's screen conversions, the user interface, the
// DrawList, scripted taps and screenshots all agree.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  /// Sizes below one pixel are taken as one, so conversions never divide by zero.
  static void SetResolution(int width, int height);
};

}  // namespace engine
