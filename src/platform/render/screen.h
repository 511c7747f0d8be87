#pragma once
// Screen: the size of the game's view in pixels, set by the app when its window or canvas
// changes (1280x720 until then). Process-wide, as there is one screen per running game.
//
// Screen points (Camera's screen conversions, the game's pointer math) have their origin
// at the bottom left with y up. The DrawList uses the top left with y down; RenderService
// converts when it emits.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  /// Sizes below one pixel are taken as one, so conversions never divide by zero.
  static void SetResolution(int width, int height);
};

}  // namespace engine
