#pragma once
// DesktopScreen: the desktop app's answer when the game asks for a full-screen view of its
// own size. The window goes full screen at the desktop's mode and the renderer shows the
// asked size scaled to fit, letterboxed (SDL's logical size), so the game lays itself out
// for exactly that size as it would on a phone. Offscreen (--screenshot) there is no window:
// the picture keeps its size and shows the view scaled into it.
#include <SDL_render.h>
#include <SDL_video.h>

#include "platform/render/screen_backend.h"

namespace evacapp {

class DesktopScreen final : public engine::ScreenBackend {
 public:
  /// The game's screen in pixels, and how many of them a window point spans (for the mouse).
  struct View {
    int width = 0;
    int height = 0;
    float pixelScale = 1.0f;
  };

  /// window is null offscreen; both must outlive this.
  DesktopScreen(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

  /// A failure to go full screen or to scale keeps the screen as it is, with a warning.
  void RequestFullScreen(int width, int height) override;

  /// The asked view once there is one, else the renderer's output.
  static View Current(SDL_Window* window, SDL_Renderer* renderer);

 private:
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace evacapp
