#pragma once
// A shooting range for projectile tests: a game session over tests/data/projectiles (a
// camera 10 units high, a hub, a sound manager, the floating text manager and an in-level
// menu, shot and arrow templates, effect templates), stepped at 1/60 s with physics and the
// pool, and targets made to order.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/pool/object_pool.h"
#include "support/recorded_session.h"
#include "weapons/arrow_projectile.h"
#include "weapons/damage_probe.h"
#include "weapons/i_can_take_damage.h"
#include "weapons/i_can_take_damage_body_part.h"
#include "weapons/projectile_components.h"
#include "weapons/simple_projectile.h"

namespace evacgame::test {

inline WeaponEffect Effect(WEAPON_EFFECT type) {
  WeaponEffect effect;
  effect.effectType = type;
  return effect;
}

class BodyPartProbe : public engine::Behaviour, public ICanTakeDamageBodyPart {
 public:
  void TakeDamage(float damage, engine::Vec2 force, engine::Vec2 hitPosition, engine::GameObject* instigator,
                  const WeaponEffect* effect, float pushBackPercent, float knockDownRagdollPercent,
                  float shockPercent) override {
    DamageTaken hit;
    hit.damage = damage;
    hit.force = force;
    hit.hitPoint = hitPosition;
    hit.instigator = instigator;
    hit.effect = DamageProbe::Copy(effect);
    hit.pushBackPercent = pushBackPercent;
    hit.knockDownRagdollPercent = knockDownRagdollPercent;
    hit.shockPercent = shockPercent;
    taken.push_back(hit);
  }
  std::vector<DamageTaken> taken;
};

class ProjectileRange : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  /// Also called by tests that want a fresh range for each case of a table.
  void SetUp() override { Open(EVAC_SOURCE_DIR "/tests/data/projectiles", "Range"); }

  /// A session over that content, on the named scene (none: only the project is read).
  void Open(const std::string& contentDir, const char* scene) {
    session.reset();
    auto made = engine::test_support::MakeRecordedSession(evacapp::SessionSettings{contentDir, 1, {}});
    session = std::move(made.session);
    audio = made.audio;
    RegisterProjectileComponents(session->content().registry());
    if (!scene) {
      ASSERT_TRUE(session->content().LoadProject());
      return;
    }
    std::string error;
    ASSERT_TRUE(session->Start(scene, error)) << error;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(kFrame);
  }
  /// Steps until the object is switched off or the frames run out; the frames it took.
  int StepUntilOff(engine::GameObject* object, int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
      Step();
      if (!object->activeSelf()) return frame;
    }
    return -1;
  }

  /// A copy of a template from the pool, placed at `at`.
  engine::GameObject* Spawn(const std::string& path, engine::Vec2 at, bool active = true) {
    auto source = session->content().resources().LoadTemplate(path);
    EXPECT_TRUE(source) << path;
    return source ? engine::ObjectPool::Current().Spawn(*source, engine::Vec3(at), active) : nullptr;
  }
  SimpleProjectile* Shot(engine::Vec2 at) { return Spawn("Projectiles/Shot", at)->GetComponent<SimpleProjectile>(); }
  ArrowProjectile* Arrow(engine::Vec2 at, bool active = true) {
    return Spawn("Projectiles/Arrow", at, active)->GetComponent<ArrowProjectile>();
  }

  /// A solid box on a layer; components are added by the caller.
  engine::GameObject* Block(const std::string& name, engine::Vec2 at, engine::Vec2 size, const char* layer = "Enemy") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(session->content().NameToLayer(layer));
    object->transform()->SetPosition(engine::Vec3(at));
    object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return object;
  }
  DamageProbe* Damageable(const std::string& name, engine::Vec2 at, engine::Vec2 size = {0.5f, 2.0f},
                          const char* layer = "Enemy") {
    return Block(name, at, size, layer)->AddComponent<DamageProbe>();
  }

  /// Active objects of that name (pooled effects, explosions).
  int Active(const std::string& name) const {
    int count = 0;
    for (const auto& object : session->engine().world().objects()) {
      if (object->name() == name && object->activeInHierarchy() && !object->IsDestroying()) ++count;
    }
    return count;
  }
  size_t Played(const std::string& clip) const { return audio->StartsOf(clip).size(); }

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace evacgame::test
