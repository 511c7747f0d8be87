#pragma once
// A game session over the menu test content (tests/data/menus) on a memory store, with the
// menu components registered and the sound recorded. The content's level scene holds the
// hub, a sound manager with every menu clip, a level and a small menu template whose
// objects are named after the fields they fill.
#include <memory>
#include <string>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "core/menu_components.h"
#include "core/menu_links.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "progress/global_value.h"

namespace evacgame::test {

class MenuSession {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  MenuSession() {
    GlobalValue::levelPlaying = 1;
    GlobalValue::isSound = true;
    GlobalValue::isMusic = true;
    MenuLinks::Current() = MenuLinks{};
    auto recorder = std::make_unique<engine::RecordingAudioBackend>();
    audio = recorder.get();
    session = std::make_unique<evacapp::GameSession>(
        evacapp::SessionSettings{EVAC_SOURCE_DIR "/tests/data/menus", 1, {}},
        evacapp::SessionBackends{std::make_unique<engine::MemoryPrefsBackend>(), std::move(recorder), {}});
    session->engine().GetService<engine::AudioService>()->SetObserver(audio);
    RegisterMenuComponents(session->content().registry());
  }
  ~MenuSession() {
    MenuLinks::Current() = MenuLinks{};
    GlobalValue::isSound = true;
    GlobalValue::isMusic = true;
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
  /// Steps the frames of that many seconds at time scale 1.
  void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  engine::GameObject* Find(const std::string& name) const { return session->engine().world().Find(name, true); }
  template <class T>
  T* Get(const std::string& name) const {
    engine::GameObject* object = Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  bool Shown(const std::string& name) const {
    engine::GameObject* object = Find(name);
    return object && object->activeSelf();
  }
  size_t Plays(const char* clip) const { return audio->StartsOf(clip).size(); }

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace evacgame::test
