/*
 * Answers a full-screen request with a log line that gives the asked size and the current one, and
 * leaves the screen unchanged.
 */
#include "app/headless/headless_screen.h"

#include <string>

#include "platform/log/log.h"
#include "platform/render/screen.h"

namespace evacapp {

void HeadlessScreen::RequestFullScreen(int width, int height) {
  engine::Log::Info("screen: a full-screen view of " + std::to_string(width) + "x" + std::to_string(height) +
                    " was asked for; without a window the screen stays " + std::to_string(engine::Screen::width()) +
                    "x" + std::to_string(engine::Screen::height()));
}

}  // namespace evacapp
