#pragma once
// HeadlessScreen: the headless app (and the web build, which runs it) has no window to
// make full screen. A request keeps the screen as the app set it and says so in one
// informational line, so a run's log shows that content asked without reading as a fault.
#include "platform/render/screen_backend.h"

namespace evacapp {

class HeadlessScreen final : public engine::ScreenBackend {
 public:
  void RequestFullScreen(int width, int height) override;
};

}  // namespace evacapp
