#pragma once
// A game session over the camera test content (tests/data/camera) with the camera
// components registered, on a memory store, at a chosen screen size (put back to the
// default afterwards), stepped at 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/session/game_session.h"
#include "platform/content/content.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/render/screen.h"
#include "player/camera_components.h"
#include "support/scene_lookup.h"

namespace evacgame::test {

class CameraScene {
 public:
  explicit CameraScene(int width = 1280, int height = 720) {
    engine::Screen::SetResolution(width, height);
    session = std::make_unique<evacapp::GameSession>(
        evacapp::SessionSettings{EVAC_SOURCE_DIR "/tests/data/camera", 0, {}},
        evacapp::SessionBackends{std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}});
    RegisterCameraComponents(session->content().registry());
  }
  ~CameraScene() { engine::Screen::SetResolution(1280, 720); }
  CameraScene(const CameraScene&) = delete;
  CameraScene& operator=(const CameraScene&) = delete;

  /// Loads a scene of the test content; false (with the reason reported) when it cannot.
  bool Start(const std::string& scene) {
    std::string error;
    const bool started = session->Start(scene, error);
    EXPECT_TRUE(started) << error;
    return started;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(1.0f / 60.0f);
  }
  engine::GameObject* Find(const std::string& name) const {
    return engine::test_support::FindObject(session->engine().world(), name);
  }
  template <class T>
  T* Get(const std::string& name) const {
    engine::GameObject* object = Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  engine::InputSystem& input() { return session->input(); }

  std::unique_ptr<evacapp::GameSession> session;
};

}  // namespace evacgame::test
