#pragma once
// WebScreen: the canvas's side of the game's screen. The page reports the canvas's size in
// device pixels as the window turns or resizes; once the game asks for a view of its own
// size, that size stays and the page scales it to fit, letterboxed, as a phone would.
#include "platform/render/screen_backend.h"

namespace evacapp {

class WebScreen final : public engine::ScreenBackend {
 public:
  void RequestFullScreen(int width, int height) override;
  /// The page's canvas now spans width x height device pixels.
  void PageResized(int width, int height);

 private:
  bool fixed_ = false;
};

}  // namespace evacapp
