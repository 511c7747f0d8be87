#pragma once
// Application: what the game asks of the program around it: to quit with an exit code and
// to show a web address in the system's browser. An app that can do either installs a
// handler; without one the request is logged, so the headless app and tests see it.
#include <functional>
#include <string>

namespace engine {

class Application {
 public:
  using QuitHandler = std::function<void(int exitCode)>;
  using UrlHandler = std::function<void(const std::string& url)>;

  /// Asks the program to end after this frame with exitCode.
  static void Quit(int exitCode);
  /// Opens the address in the system's browser.
  static void OpenURL(const std::string& url);

  /// The app's own answers; an empty handler goes back to logging.
  static void SetQuitHandler(QuitHandler handler);
  static void SetUrlHandler(UrlHandler handler);
};

}  // namespace engine
