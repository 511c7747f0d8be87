#pragma once
// A level for the fence and girl tests: a session over the game's own content with what a
// level scene brings them, built by hand (camera, hub, sound, floating texts under a menu),
// stepped at 1/60 s, and a stand-in soldier registered with the hub.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "core/menu_manager.h"
#include "frontend/floating_text.h"
#include "frontend/floating_text_manager.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/recorded_session.h"
#include "support/scene_lookup.h"

namespace evacgame::test {

/// Stands where a test puts it; the hub takes it as the soldier.
class StandInSoldier : public engine::Behaviour {
 public:
  bool UsesFrameHooks() const override { return false; }
};

class FortrestBabeLevel : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    auto made = engine::test_support::MakeRecordedSession(
        evacapp::SessionSettings{evacapp::GameSession::DefaultContentDir(), 5, {}});
    session = std::move(made.session);
    audio = made.audio;
    session->SetScreenSize(1280, 720);
    ASSERT_TRUE(session->content().LoadProject());
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>();
    hub = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    engine::GameObject* menu = engine::GameObject::Create("Menu");
    menu->AddComponent<engine::Canvas>();
    menu->AddComponent<MenuManager>();
    auto* texts = engine::GameObject::Create("FloatingTextManager")->AddComponent<FloatingTextManager>();
    texts->FloatingText = {session->content().resources().LoadTemplate("FloatingText"), "FloatingText"};
    soldier = engine::GameObject::Create("Soldier")->AddComponent<StandInSoldier>();
    hub->Player = soldier.Get();
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(kFrame);
  }
  engine::GameObject* Find(const std::string& name) const {
    return engine::test_support::FindObject(session->engine().world(), name);
  }
  size_t Played(const std::string& clip) const { return audio->StartsOf(clip).size(); }
  /// A new copy of a template of the game's content at `at`, not yet started.
  engine::GameObject* Make(const std::string& path, engine::Vec2 at) {
    auto source = session->content().resources().LoadTemplate(path);
    EXPECT_TRUE(source) << path;
    return source ? engine::Instantiate(source.get(), engine::Vec3(at)) : nullptr;
  }
  void PutSoldier(engine::Vec2 at) { soldier->transform()->SetPosition(engine::Vec3(at)); }
  /// What the floating texts under the menu say, in the order they were shown.
  std::vector<std::pair<std::string, engine::Color>> Texts() const {
    std::vector<std::pair<std::string, engine::Color>> shown;
    for (engine::Transform* child : Find("Menu")->transform()->children()) {
      auto* text = child->gameObject()->GetComponent<FloatingText>();
      if (text && child->gameObject()->activeSelf())
        shown.emplace_back(text->floatingText->text(), text->floatingText->color);
    }
    return shown;
  }

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
  engine::Ref<GameManager> hub;
  engine::Ref<StandInSoldier> soldier;
};

}  // namespace evacgame::test
