/*
 * Follows the page's size until RequestFullScreen is first called; from then on PageResized
 * changes nothing.
 */
#include "app/web/browser/web_screen.h"

#include "platform/render/screen.h"

namespace evacapp {

void WebScreen::RequestFullScreen(int width, int height) {
  fixed_ = true;
  engine::Screen::SetResolution(width, height);
}

void WebScreen::PageResized(int width, int height) {
  if (!fixed_) engine::Screen::SetResolution(width, height);
}

}  // namespace evacapp
