#pragma once
// A level for enemy attack tests: a game session over tests/data/enemies-attacks (a camera,
// the hub, a sound manager, and templates of attacking enemies with what they use),
// stepped at 1/60 s with physics and the pool, and targets and ground made to order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session/game_session.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/content/json_field_writer.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "support/recorded_session.h"
#include "weapons/damage_probe.h"

namespace evacgame::test {

class AttackLevel : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  /// Also called by tests that want a fresh level for each case of a table.
  void SetUp() override {
    session.reset();
    auto made = engine::test_support::MakeRecordedSession(
        evacapp::SessionSettings{EVAC_SOURCE_DIR "/tests/data/enemies-attacks", 23, {}});
    session = std::move(made.session);
    audio = made.audio;
    std::string error;
    ASSERT_TRUE(session->Start("Level", error)) << error;
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(kFrame);
  }

  /// A new copy of a template at `at`, not yet started.
  engine::GameObject* Make(const std::string& path, engine::Vec2 at) {
    auto source = session->content().resources().LoadTemplate(path);
    EXPECT_TRUE(source) << path;
    return source ? engine::Instantiate(source.get(), engine::Vec3(at)) : nullptr;
  }
  /// A new copy of an attacker's template at `at`, started.
  template <class Attack>
  Attack* Attacker(const std::string& path, engine::Vec2 at) {
    engine::GameObject* object = Make(path, at);
    Step();
    return object ? object->GetComponent<Attack>() : nullptr;
  }

  int Layer(const char* name) const { return session->content().NameToLayer(name); }
  /// A solid box on a layer; components are added by the caller.
  engine::GameObject* Block(const std::string& name, engine::Vec2 at, engine::Vec2 size, const char* layer) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(Layer(layer));
    object->transform()->SetPosition(engine::Vec3(at));
    object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return object;
  }
  /// Something that takes damage, standing on the soldier's layer unless told otherwise.
  DamageProbe* Target(const std::string& name, engine::Vec2 at, const char* layer = "Player") {
    return Block(name, at, {0.5f, 2.0f}, layer)->AddComponent<DamageProbe>();
  }
  /// Ground from x `from` to `to` whose top is at y `top`.
  engine::GameObject* Ground(float from, float to, float top) {
    return Block("Ground", {(from + to) / 2, top - 0.5f}, {to - from, 1.0f}, "Ground");
  }

  /// Live objects of that name, active or not.
  std::vector<engine::GameObject*> All(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    for (const auto& object : session->engine().world().objects()) {
      if (object->name() == name && !object->IsDestroying()) found.push_back(object.get());
    }
    return found;
  }
  /// Active objects of that name (pooled effects, thrown copies, minions).
  std::vector<engine::GameObject*> Active(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* object : All(name)) {
      if (object->activeInHierarchy()) found.push_back(object);
    }
    return found;
  }
  size_t Played(const std::string& clip) const { return audio->StartsOf(clip).size(); }

  /// A component's reflected fields as the state dump writes them, private state included;
  /// a reference reads as the name of the object it points at.
  static nlohmann::json Dumped(engine::Component& component) {
    engine::JsonFieldWriter writer([](engine::Object* target) {
      const engine::GameObject* object = engine::ref_detail::GameObjectOrOwner(target);
      return object ? nlohmann::json(object->name()) : nlohmann::json(nullptr);
    });
    component.Fields(writer);
    return writer.Take();
  }

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace evacgame::test
