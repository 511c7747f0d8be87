/*
 * Tests a particle emitter by stepping an engine and reading back its particles, ground hits and
 * drawn quads. MakeEmitter configures the emitter while its object is off, because switching it on
 * plays the burst with whatever settings it then has. Most tests step by a binary fraction of a
 * second, so ages and emission counts can be compared exactly. Randomness comes from the engine's
 * seed, which makes a run repeatable.
 */
#include "platform/render/particle_emitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/math/mathf.h"
#include "platform/render/render_test_world.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 16.0f;  // exact in binary, so ages add up without drift

/// An emitter set up by configure before it is switched on (and so plays its burst).
ParticleEmitter* MakeEmitter(Vec3 position, const std::function<void(ParticleEmitter&)>& configure) {
  GameObject* object = GameObject::Create("Sparks");
  object->transform()->SetPosition(position);
  object->SetActive(false);
  auto* emitter = object->AddComponent<ParticleEmitter>();
  configure(*emitter);
  object->SetActive(true);
  return emitter;
}

// Each run has an engine of its own, so two runs have only the seed and the settings in common.
// The particles are returned as a copy because the emitter goes away with the engine.
std::vector<ParticleEmitter::Particle> RunSparks(std::uint64_t seed, int frames) {
  Engine engine;
  engine.random().Seed(seed);
  ParticleEmitter* emitter = MakeEmitter({1, 2, 0}, [](ParticleEmitter& e) {
    e.burstCount = 10;
    e.emissionRate = 40;
    e.spread = 90;
    e.startSpeedMin = 1;
    e.startSpeedMax = 3;
    e.gravity = 4;
    e.lifetime = 10;
  });
  for (int i = 0; i < frames; ++i) engine.Step(kStep);
  return {emitter->particles().begin(), emitter->particles().end()};
}

// Compares floats exactly on purpose: a replay must give the same bits, not just close values.
bool Same(const std::vector<ParticleEmitter::Particle>& a, const std::vector<ParticleEmitter::Particle>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].position != b[i].position || a[i].velocity != b[i].velocity || a[i].age != b[i].age) return false;
  }
  return true;
}

TEST(ParticleEmitterTest, ReplaysExactlyFromTheEnginesSeedWithinTheCone) {
  // With no frames run, this is the burst alone, played when the object was switched on.
  const std::vector<ParticleEmitter::Particle> burst = RunSparks(42, 0);
  ASSERT_EQ(burst.size(), 10u);
  for (const auto& particle : burst) {
    EXPECT_EQ(particle.position, (Vec2{1, 2}));
    const float speed = particle.velocity.Length();
    EXPECT_GE(speed, 1 - 1e-4f);
    EXPECT_LE(speed, 3 + 1e-4f);
    const float angle = std::atan2(particle.velocity.y, particle.velocity.x) * Mathf::Rad2Deg;
    // The spread is the full width of the cone, so 90 degrees reach 45 to either side of straight
    // up, from 45 to 135.
    EXPECT_GE(angle, 45 - 1e-3f);
    EXPECT_LE(angle, 135 + 1e-3f);
  }

  const std::vector<ParticleEmitter::Particle> run = RunSparks(42, 20);
  // At 40 a second and 16 steps a second, 2.5 particles are due each step, so the half must carry
  // over to reach 50 in 20 steps. None expires, since the run lasts 1.25 seconds and the lifetime
  // is 10.
  EXPECT_EQ(run.size(), 10u + 20u * 40u / 16u);  // the burst, then 2.5 a frame
  EXPECT_TRUE(Same(run, RunSparks(42, 20)));
  EXPECT_FALSE(Same(run, RunSparks(43, 20)));
}

TEST(ParticleEmitterTest, ParticlesExpireAtTheirLifetimeAndThePoolCapsTheCount) {
  Engine engine;
  ParticleEmitter* emitter = MakeEmitter({}, [](ParticleEmitter& e) {
    e.burstCount = 5;
    e.lifetime = 4 * kStep;
  });
  // Three steps leave the burst just short of its lifetime of four; the fourth step reaches it,
  // and the particles are gone at that age, not one step later.
  for (int i = 0; i < 3; ++i) engine.Step(kStep);
  EXPECT_EQ(emitter->particles().size(), 5u);
  engine.Step(kStep);
  EXPECT_TRUE(emitter->particles().empty());

  emitter->maxParticles = 3;
  emitter->Emit(2);
  // Only one of these two fits under the cap of 3.
  emitter->Emit(2);
  EXPECT_EQ(emitter->particles().size(), 3u);

  // Stopping ends emission only; Play starts it and the burst again.
  emitter->emissionRate = 16;
  emitter->Stop();
  emitter->Clear();
  // A running emitter would add one particle in this step, at 16 a second, so an empty list shows
  // that emission has stopped.
  engine.Step(kStep);
  EXPECT_TRUE(emitter->particles().empty());
  emitter->Play();
  // The burst is still set to 5, and the cap cuts it to 3.
  EXPECT_EQ(emitter->particles().size(), 3u);
}

class GroundListener : public Behaviour {
 public:
  // Reached through the engine's method table under the emitter's ground operation, with the
  // emitter as its argument.
  void OnParticleGround(Object* emitter) {
    ++hits;
    from = emitter;
  }
  int hits = 0;
  Object* from = nullptr;
};

/// Dropped from rest onto the ground; every hit lands in hits.
void FallOntoGround(ParticleEmitter& e, int burst, std::vector<Vec2>& hits) {
  e.burstCount = burst;
  // With no starting speed, gravity alone moves the particles, so they fall straight down and the
  // landing points are exact.
  e.startSpeedMin = e.startSpeedMax = 0;
  e.gravity = 16;
  e.lifetime = 5;
  e.useGround = true;
  e.onGroundHit = [&hits](ParticleEmitter&, Vec2 at) { hits.push_back(at); };
}

TEST(ParticleEmitterTest, EachGroundHitStopsOrEndsTheParticleAndIsReportedOnce) {
  for (bool dieOnGround : {false, true}) {
    Engine engine;
    engine.methods().Add(typeid(GroundListener), ParticleEmitter::kGroundOperation,
                         [](Component& c, const MethodArg& arg) {
                           // The cast relies on the entry being registered for GroundListener's
                           // own type.
                           static_cast<GroundListener&>(c).OnParticleGround(MethodArgAs<Object*>(arg));
                         });
    std::vector<Vec2> hits;
    ParticleEmitter* emitter = MakeEmitter({0, 1, 0}, [&](ParticleEmitter& e) {
      FallOntoGround(e, 3, hits);
      e.groundY = 0.25f;
      e.dieOnGround = dieOnGround;
    });
    // Added after the burst was played but before the first step, so it is in place when the
    // particles land.
    auto* listener = emitter->gameObject()->AddComponent<GroundListener>();
    // The fall of 0.75 units takes about a third of a second and the run almost two, so a resting
    // particle has many steps in which a repeated report would show. The lifetime of 5 seconds is
    // not reached, so an empty list can only come from dieOnGround.
    for (int i = 0; i < 30; ++i) engine.Step(kStep);

    EXPECT_EQ(hits, std::vector<Vec2>(3, Vec2{0, 0.25f})) << dieOnGround;
    EXPECT_EQ(listener->hits, 3) << dieOnGround;
    EXPECT_EQ(listener->from, emitter) << dieOnGround;
    EXPECT_EQ(emitter->lastGroundHit(), (Vec2{0, 0.25f}));
    EXPECT_EQ(emitter->particles().size(), dieOnGround ? 0u : 3u);
    for (const auto& particle : emitter->particles()) {
      EXPECT_TRUE(particle.grounded);
      EXPECT_EQ(particle.position, (Vec2{0, 0.25f}));
    }
  }
}

TEST(ParticleEmitterTest, AGroundDropLandsEachParticleBelowWhereItLeftWhileTheEmitterMoves) {
  Engine engine;
  std::vector<Vec2> hits;
  ParticleEmitter* emitter = MakeEmitter({0, 1, 0}, [&](ParticleEmitter& e) {
    FallOntoGround(e, 1, hits);
    e.groundY = -10;  // ignored while groundDrop is set
    e.groundDrop = 0.5f;
  });
  // The second shell leaves from higher up; the first still lands by where it left from.
  emitter->transform()->SetPosition({2, 3, 0});
  emitter->Emit(1);
  for (int i = 0; i < 30; ++i) engine.Step(kStep);
  // Each landing height is the particle's own start less the drop: 1 - 0.5 and 3 - 0.5. Had the
  // emitter's current height been used, both would land at 2.5.
  EXPECT_EQ(hits, (std::vector<Vec2>{{0, 0.5f}, {2, 2.5f}}));
}

TEST(ParticleEmitterTest, DirectionTurnsWithTheObjectAndQuadsFadeInTheEmittersPlace) {
  test::RenderTestWorld world;
  world.AddCamera({0, 0, -10}, 5);
  ParticleEmitter* emitter = MakeEmitter({1, 0, 0}, [](ParticleEmitter& e) {
    e.burstCount = 1;
    e.direction = 0;
    e.startSpeedMin = e.startSpeedMax = 2;
    e.lifetime = 1;
    e.startSize = 0.5f;
    e.startColor = {1, 1, 1, 1};
    e.endColor = {0, 0, 0, 0};
  });
  // Play adds a burst without removing earlier particles, so the three left are one from switching
  // on, one facing left and one pointing up.
  emitter->transform()->SetEulerAngles({0, 180, 0});
  emitter->Play();
  emitter->transform()->SetEulerAngles({0, 0, 90});
  emitter->Play();
  ASSERT_EQ(emitter->particles().size(), 3u);
  EXPECT_EQ(emitter->particles()[0].velocity, (Vec2{2, 0}));
  EXPECT_NEAR(emitter->particles()[1].velocity.x, -2, 1e-5f);  // facing left
  EXPECT_NEAR(emitter->particles()[2].velocity.y, 2, 1e-5f);   // rolled to point up

  emitter->Clear();
  // Without speed the new particle stays on the emitter, which makes the quad's centre
  // predictable.
  emitter->startSpeedMin = emitter->startSpeedMax = 0;
  emitter->Play();
  // Eight frames of 1/60 s take the colour 8/60 of the way to the end colour.
  for (int i = 0; i < 7; ++i) world.Frame();
  const std::vector<DrawQuad> quads = world.Frame();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, -1);
  // A size of 5 over 720 pixels makes 72 pixels to the unit: x = 1 shows at 640 + 72 = 712, and a
  // particle 0.5 wide covers 36 pixels.
  EXPECT_NEAR(quads[0].center.x, 712, 1e-3f);
  EXPECT_NEAR(quads[0].center.y, 360, 1e-3f);
  EXPECT_EQ(quads[0].size, (Vec2{36, 36}));
  EXPECT_NEAR(quads[0].color.r, 1 - 8.0f / 60.0f, 1e-4f);
  EXPECT_NEAR(quads[0].color.a, 1 - 8.0f / 60.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
