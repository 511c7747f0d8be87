#pragma once
// A game session over the core test content (tests/data/core) on a memory store, with a
// listener probe type that content places where the hub's events should be heard.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "core/i_listener.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/input/key_code.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/scene/scene_manager.h"

namespace evacgame::test {

// Records every event it hears as "object name:event". With registersOnEnable it adds
// itself to the hub when enabled, as an enemy does.
class ListenerProbe : public engine::Behaviour, public IListener {
 public:
  static std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
  }

  bool registersOnEnable = false;

  void Fields(engine::FieldVisitor& v) override { v("registersOnEnable", registersOnEnable); }
  void OnEnable() override {
    if (registersOnEnable && GameManager::Instance()) GameManager::Instance()->AddListener(this);
  }
  void IPlay() override { Hear("IPlay"); }
  void ISuccess() override { Hear("ISuccess"); }
  void IPause() override { Hear("IPause"); }
  void IUnPause() override { Hear("IUnPause"); }
  void IGameOver() override { Hear("IGameOver"); }
  void IOnRespawn() override { Hear("IOnRespawn"); }
  void IOnStopMovingOn() override { Hear("IOnStopMovingOn"); }
  void IOnStopMovingOff() override { Hear("IOnStopMovingOff"); }

 private:
  void Hear(const char* event) { Heard().push_back(name() + ":" + event); }
};

class LevelSession {
 public:
  explicit LevelSession(std::optional<int> launchLevel = {}) {
    auto recorder = std::make_unique<engine::RecordingAudioBackend>();
    audio = recorder.get();
    session = std::make_unique<evacapp::GameSession>(
        evacapp::SessionSettings{EVAC_SOURCE_DIR "/tests/data/core", 1, launchLevel},
        evacapp::SessionBackends{std::make_unique<engine::MemoryPrefsBackend>(), std::move(recorder), {}});
    session->engine().GetService<engine::AudioService>()->SetObserver(audio);
    session->content().registry().Register<ListenerProbe>("ListenerProbe");
    ListenerProbe::Heard().clear();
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
    for (int i = 0; i < frames; ++i) session->engine().Step(1.0f / 60.0f);
  }
  /// Holds the keys for one frame, then lets them go.
  void Press(std::initializer_list<engine::KeyCode> keys) {
    for (engine::KeyCode key : keys) session->input().SetKey(key, true);
    Step();
    for (engine::KeyCode key : keys) session->input().SetKey(key, false);
  }
  engine::GameObject* Find(const std::string& name) const { return session->engine().world().Find(name, true); }

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace evacgame::test
