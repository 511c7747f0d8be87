#pragma once
// WebApp: the game in a browser page. The page (web/shell) drives it: one Frame per
// animation frame with the real time passed, the canvas's size, the pointer, keys and
// gamepad as they come, and the page's visibility. Each frame's picture and sound go back
// to the page. A hidden page pauses the game through the iOS callback object, as an iOS
// host pauses it, and lets go of everything held.
#include <memory>
#include <string>

#include "app/automation/app_options.h"
#include "app/automation/scripted_run.h"
#include "app/session/held_keys.h"
#include "app/web/browser/web_haptics.h"
#include "app/web/browser/web_painter.h"

namespace evacapp {

class WebScreen;

class WebApp {
 public:
  explicit WebApp(AppOptions options) : run_(std::move(options)) {}

  /// Starts the session; false with the reason in error.
  bool Start(std::string& error);
  /// One frame of seconds of real time, then its picture; false once the game has stopped.
  bool Frame(double seconds);
  void Resize(int width, int height);
  /// phase: 0 press, 1 move, 2 lift; id 0 is the mouse, touches count from 1.
  void Pointer(int phase, int id, float x, float y);
  /// A key by its engine name ("A", "Space", "LeftArrow"); unknown names are ignored.
  void Key(const char* name, bool down);
  /// A gamepad's menu confirm or back ("Submit", "Cancel"); other names are ignored.
  void PadButton(const char* name, bool down);
  /// The gamepad's left stick, right and up positive.
  void Stick(float horizontal, float vertical);
  void SetVisible(bool visible);

  GameSession& session() { return run_.session(); }

 private:
  void EnsurePauseReceiver();

  ScriptedRun run_;
  WebScreen* screen_ = nullptr;  // owned by the session
  std::unique_ptr<WebPainter> painter_;
  HeldKeys keys_;
  WebHaptics haptics_;
  bool stopped_ = false;
  bool visible_ = true;
};

/// Starts the web app for the page; the page then drives it. Returns main's exit code.
int RunWeb(const AppOptions& options);

}  // namespace evacapp
