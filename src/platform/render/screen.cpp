/*
 * Holds the process-wide view size and forwards full-screen requests to the installed backend.
 */
#include "platform/render/screen.h"

#include <algorithm>

#include "platform/render/screen_backend.h"

namespace engine {
namespace {
int screenWidth = 1280;
int screenHeight = 720;
ScreenBackend* installed = nullptr;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetResolution(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

void Screen::Install(ScreenBackend* backend) { installed = backend; }

// Leaves the stored size alone: width() and height() keep their old values until SetResolution is
// called.
void Screen::RequestFullScreen(int width, int height) {
  if (installed) installed->RequestFullScreen(std::max(width, 1), std::max(height, 1));
}

}  // namespace engine
