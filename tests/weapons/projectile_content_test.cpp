/*
 * Loads the shipped bullet, missile and arrow templates and fires each at a soldier standing in
 * front of an enemy shooter. Each case first checks the load log, then the layer, mask, collider
 * and body settings, and last that the flight lands exactly one hit. The targets are built by
 * hand, since no scene is started.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "weapons/projectile_range.h"

namespace evacgame {
namespace {

using engine::Vec2;

// The game's own projectile templates, loaded from the game's content and fired at the
// soldier the way an enemy would.
class ProjectileContentTest : public test::ProjectileRange {
 protected:
  // A null scene reads the project alone, which is enough for layer names and templates and keeps
  // a level's own objects out of the line of fire.
  void SetUp() override { Open(evacapp::GameSession::DefaultContentDir(), nullptr); }

  int Layer(const char* name) const { return session->content().NameToLayer(name); }
  // Layer n is bit n of the mask.
  bool InMask(int mask, const char* layer) const { return (mask >> Layer(layer)) & 1; }
};

TEST_F(ProjectileContentTest, EachTemplateLoadsCleanlyAndHurtsTheSoldierItIsFiredAt) {
  struct Case {
    const char* path;
    bool arrow;
    engine::RigidbodyType2D body;
  };
  const Case cases[] = {
      {"Projectiles/Bullet", false, engine::RigidbodyType2D::Kinematic},
      {"Projectiles/Missile", false, engine::RigidbodyType2D::Kinematic},
      {"Projectiles/Arrow", true, engine::RigidbodyType2D::Dynamic},
  };
  // The art comes from another folder; until its sheet is there, sprites are the only gap.
  const bool artPresent = session->content().resources().ReadText("resources/Sprites/Effects.sheet.json").has_value();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Opened before the spawn so that errors logged while the template loads are caught too.
    engine::LogCapture log;
    engine::GameObject* object = Spawn(c.path, {});
    ASSERT_NE(object, nullptr);
    for (const engine::LogLine& line : log.Lines()) {
      if (line.level != engine::LogLevel::Error) continue;
      const bool missingArt = line.text.find("missing resource 'Sprites/Effects/") != std::string::npos;
      // A missing sprite is excused only while the sheet is absent; once it is there, the same
      // error fails the test.
      EXPECT_TRUE(!artPresent && missingArt) << line.text;
    }

    auto* projectile = object->GetComponent<Projectile>();
    ASSERT_NE(projectile, nullptr);
    EXPECT_EQ(object->layer(), Layer("Projectile"));
    EXPECT_TRUE(InMask(projectile->LayerCollision, "Player"));
    EXPECT_FALSE(InMask(projectile->LayerCollision, "Projectile")) << "shots would stop each other";
    EXPECT_FALSE(InMask(projectile->LayerCollision, "Enemy")) << "enemy shots would hit their own side";
    EXPECT_TRUE(object->GetComponent<engine::Collider2D>()->isTrigger());
    EXPECT_EQ(object->GetComponent<engine::Rigidbody2D>()->bodyType(), c.body);

    // The projectile waits at the origin, between the shooter's front at x -0.75 and the soldier's
    // near face at 2.75.
    engine::GameObject* shooter = Block("Shooter", {-1, 0}, {0.5f, 2}, "Enemy");
    test::DamageProbe* soldier = Damageable("Soldier", {3, 0}, {0.5f, 2}, "Player");
    projectile->Initialize(shooter, {1, 0}, {});
    // An arrow needs this second call for its launch values; the other two fly on Initialize
    // alone.
    if (c.arrow) static_cast<ArrowProjectile*>(projectile)->Init(10, 11, {12, 1}, 1.0f, false);
    // The result is ignored, because the hit count below decides the case, whether or not the
    // projectile switches off in two seconds.
    StepUntilOff(object, 120);
    EXPECT_EQ(soldier->taken.size(), 1u);
    engine::Destroy(shooter);
    engine::Destroy(soldier->gameObject());
    Step();
  }
}

}  // namespace
}  // namespace evacgame
