#include "app/desktop/desktop_screen.h"

#include <SDL_error.h>

#include <algorithm>
#include <string>

#include "platform/log/log.h"
#include "platform/render/screen.h"

namespace evacapp {

void DesktopScreen::RequestFullScreen(int width, int height) {
  if (window_ && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    engine::Log::Warning(std::string("screen: the window cannot go full screen: ") + SDL_GetError());
  }
  if (SDL_RenderSetLogicalSize(renderer_, width, height) != 0) {
    engine::Log::Warning("screen: a view of " + std::to_string(width) + "x" + std::to_string(height) +
                         " cannot be shown: " + SDL_GetError());
    return;
  }
  // At once, so the rest of this frame is laid out for the view too.
  engine::Screen::SetResolution(width, height);
}

DesktopScreen::View DesktopScreen::Current(SDL_Window* window, SDL_Renderer* renderer) {
  View view;
  // With a logical size SDL hands mouse and touch events over in the view's own pixels.
  SDL_RenderGetLogicalSize(renderer, &view.width, &view.height);
  if (view.width > 0) return view;
  SDL_GetRendererOutputSize(renderer, &view.width, &view.height);
  int windowWidth = view.width;
  if (window) SDL_GetWindowSize(window, &windowWidth, nullptr);
  view.pixelScale = static_cast<float>(view.width) / static_cast<float>(std::max(1, windowWidth));
  return view;
}

}  // namespace evacapp
