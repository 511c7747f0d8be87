#pragma once
// The home scene of the test content (tests/data/home) in a game session with a pretend
// Android host: the home menu on a canvas whose panels are named after its fields, a world
// map of three pages 720 wide with six level buttons ("Level 1" to "Level 6", two per
// world; "Level 6" is forced open), a sound manager and the fade cover. "Start" holds the
// settings object with its test panel switch on; "Playing", "Tutorial" and "main" are
// empty scenes to be led to.
#include <string>

#include "core/content_session.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scene_manager.h"
#include "progress/global_value.h"
#include "sdk/sdk_fixture.h"
#include "sdk/tarn_sdk.h"

namespace evacgame::test {

class HomeSceneTest : public Tarn::testing::SdkTest {
 protected:
  HomeSceneTest() {
    GlobalValue::isFirstOpenMainMenu = true;
    GlobalValue::isSound = true;
    GlobalValue::isMusic = true;
    GlobalValue::levelPlaying = 1;
  }
  ~HomeSceneTest() override {
    GlobalValue::isSound = true;
    GlobalValue::isMusic = true;
  }

  /// Opens the home scene first, or the start scene and then the home scene.
  void Open(bool fromStart = false) {
    ASSERT_TRUE(game.Start(fromStart ? "Start" : "Menu"));
    if (fromStart) game.Load("Menu");
    Tarn::TarnSdk::Instance();
    game.Step();
  }
  engine::GameObject* Find(const std::string& name) const { return game.Find(name); }
  template <class T>
  T* Get(const std::string& name) const {
    return Find(name)->GetComponent<T>();
  }
  bool Shown(const std::string& name) const { return Find(name)->activeSelf(); }
  std::string Scene() const { return engine::SceneManager::activeSceneName(); }
  engine::AudioSource* Music() const {
    return SoundManager::Instance()->gameObject()->GetComponents<engine::AudioSource>().at(0);
  }
  size_t Plays(const char* clip) const { return game.audio->StartsOf(clip).size(); }
  void Seconds(float seconds) { game.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  ContentSession game{EVAC_SOURCE_DIR "/tests/data/home"};
};

}  // namespace evacgame::test
