#pragma once
// ScreenBackend: the app's side of the game's requests for a screen of its own size. The app
// owns the window (or canvas, or nothing), installs one through Screen::Install and answers
// a request by telling the engine the size it then has (Screen::SetResolution), or by
// saying why it keeps the one it has.
namespace engine {

class ScreenBackend {
 public:
  virtual ~ScreenBackend() = default;
  /// A full-screen view of width x height pixels, both at least 1.
  virtual void RequestFullScreen(int width, int height) = 0;
};

}  // namespace engine
