#pragma once
// GameSession: one running game as every app builds it — the engine with its services in
// frame order, the content folder, the component types of the platform and the game, and
// the preferences store. Apps add their window, sound card or script around it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/engine.h"

namespace engine {
class Content;
class InputSystem;
class PrefsBackend;
}  // namespace engine

namespace evacapp {

struct SessionSettings {
  std::string contentDir;    ///< empty: the content folder of this build
  std::uint64_t seed = 0;
  std::optional<int> level;  ///< level to play, set before the first scene loads
};

class GameSession {
 public:
  /// Installs prefs as the store PlayerPrefs uses for the session's life.
  GameSession(const SessionSettings& settings, std::unique_ptr<engine::PrefsBackend> prefs);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// Reads the project and loads the first scene (empty name: build index 0); false with
  /// the reason in error when the content cannot start.
  bool Start(const std::string& scene, std::string& error);

  engine::Engine& engine() { return engine_; }
  engine::InputSystem& input() { return *input_; }
  engine::Content& content() { return *content_; }

  /// The content folder this build was made from.
  static std::string DefaultContentDir();

 private:
  engine::Engine engine_;
  std::unique_ptr<engine::PrefsBackend> prefs_;
  engine::InputSystem* input_ = nullptr;
  engine::Content* content_ = nullptr;
};

}  // namespace evacapp
