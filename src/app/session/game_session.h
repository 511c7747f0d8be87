#pragma once
// GameSession: one running game as every app builds it — the engine with its services in
// frame order, the content folder, the component types of the platform and the game, the
// preferences store and the app's answer to screen requests. Apps add their window, sound
// card or script around it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/engine/engine.h"
#include "platform/prefs/prefs_backend.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen_backend.h"
#include "platform/render/texture_bank.h"

namespace engine {
class Content;
class InputSystem;
}  // namespace engine

namespace evacapp {

struct SessionSettings {
  std::string contentDir;  ///< empty: the content folder of this build
  std::uint64_t seed = 0;
  std::optional<int> level;  ///< level to play, set before the first scene loads
};

/// What the app brings from the machine.
struct SessionBackends {
  std::unique_ptr<engine::PrefsBackend> prefs;  ///< installed as PlayerPrefs' store for the session
  std::unique_ptr<engine::AudioBackend> audio;  ///< null: the mix is dropped (headless)
  engine::ImageSource images;                   ///< pixels of the art by image name; empty: placeholders
  /// Installed as Screen's backend for the session; null: the game's screen requests are dropped.
  std::unique_ptr<engine::ScreenBackend> screen = nullptr;
};

class GameSession {
 public:
  GameSession(const SessionSettings& settings, SessionBackends backends);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  /// Reads the project and loads the first scene (empty name: build index 0); false with
  /// the reason in error when the content cannot start.
  bool Start(const std::string& scene, std::string& error);
  /// Reads the project and opens that level's scene as the first one a frame sees. The
  /// start scene is built first and replaced at once, so what it keeps across scenes (the
  /// settings object, the SDK facade) is made as a player's start would make it.
  bool StartLevel(int level, std::string& error);

  engine::Engine& engine() { return engine_; }
  engine::InputSystem& input() { return *input_; }
  engine::Content& content() { return *content_; }
  /// What the last frame shows, for the app's painter.
  const engine::DrawList& drawList() const { return drawList_; }
  engine::TextureBank& textures() { return textures_; }
  /// The size of the app's screen in pixels; the frames after this are laid out for it.
  void SetScreenSize(int width, int height);

  /// The content folder this build was made from.
  static std::string DefaultContentDir();

 private:
  /// Component types and asset loaders of the engine's own services.
  void RegisterPlatformContent();
  bool LoadProject(std::string& error);
  bool LoadNow(const std::string& scene, std::string& error);

  engine::DrawList drawList_;
  engine::TextureBank textures_;
  engine::Engine engine_;
  std::unique_ptr<engine::PrefsBackend> prefs_;
  std::unique_ptr<engine::ScreenBackend> screen_;
  engine::InputSystem* input_ = nullptr;
  engine::Content* content_ = nullptr;
};

}  // namespace evacapp
