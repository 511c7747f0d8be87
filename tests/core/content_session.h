#pragma once
// A game session over a folder of test content on a memory store, with the sound recorded,
// stepped at 1/60 s.
#include <memory>
#include <optional>
#include <string>

#include "app/session/game_session.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "support/recorded_session.h"
#include "support/scene_lookup.h"

namespace evacgame::test {

class ContentSession {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit ContentSession(const std::string& contentDir, std::optional<int> launchLevel = {}) {
    auto made = engine::test_support::MakeRecordedSession(evacapp::SessionSettings{contentDir, 1, launchLevel});
    session = std::move(made.session);
    audio = made.audio;
  }

  /// Starts on a scene of the test content; false when it cannot be built.
  bool Start(const std::string& scene) {
    std::string error;
    return session->Start(scene, error);
  }
  /// Switches scene the way the game does (at the end of a frame).
  void Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(kFrame);
  }
  engine::GameObject* Find(const std::string& name) const {
    return engine::test_support::FindObject(session->engine().world(), name);
  }
  /// A new copy of a template of the content at the origin; nullptr when it cannot be loaded.
  engine::GameObject* Make(const std::string& path) {
    auto source = session->content().resources().LoadTemplate(path);
    return source ? engine::Instantiate(source.get(), {}) : nullptr;
  }

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace evacgame::test
