/*
 * Logs each quit or URL request, then passes it to the one process-wide handler for its kind, if
 * that is set.
 */
#include "platform/engine/application.h"

#include <utility>

#include "platform/log/log.h"

namespace engine {

namespace {
// A function-local static is built on first use, so a handler can be installed even during another
// file's static initialisation.
Application::QuitHandler& QuitAnswer() {
  static Application::QuitHandler handler;
  return handler;
}

Application::UrlHandler& UrlAnswer() {
  static Application::UrlHandler handler;
  return handler;
}
}  // namespace

void Application::Quit(int exitCode) {
  Log::Info("Application.Quit: exit code " + std::to_string(exitCode));
  if (QuitAnswer()) QuitAnswer()(exitCode);
}

void Application::OpenURL(const std::string& url) {
  Log::Info("Application.OpenURL: " + url);
  if (UrlAnswer()) UrlAnswer()(url);
}

void Application::SetQuitHandler(QuitHandler handler) { QuitAnswer() = std::move(handler); }

void Application::SetUrlHandler(UrlHandler handler) { UrlAnswer() = std::move(handler); }

}  // namespace engine
