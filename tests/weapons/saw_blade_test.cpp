// The turning saw in a real level: it cuts the soldier and the enemies whose feet reach its
// foot, each once per cool-down, with a ring and sparks; those further up or down the street
// pass it unhurt even where their pictures overlap the blade.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "enemies/enemy.h"
#include "platform/content/json_field_writer.h"
#include "platform/object/game_object.h"
#include "player/player_controller.h"
#include "weapons/saw_blade.h"
#include "weapons/zone_level.h"

namespace evacgame::test {
namespace {

class SawBladeTest : public ZoneLevel {
 protected:
  void SetUp() override {
    ZoneLevel::SetUp();
    Step(62);
    soldier = Find("Soldier")->GetComponent<PlayerController>();
  }
  /// A saw whose foot lies at that point of the street.
  SawBlade* SawWithFootAt(engine::Vec2 foot) {
    engine::GameObject* saw = Instantiate("Props/SpinningSaw", foot);
    auto* blade = saw->GetComponent<SawBlade>();
    saw->transform()->SetPosition({foot.x, foot.y + blade->footOffset, 0.0f});
    return blade;
  }

  float SoldierHealth() const {
    engine::JsonFieldWriter writer([](engine::Object*) { return nlohmann::json(); });
    soldier->Fields(writer);
    return writer.Take()["currentHealth"].get<float>();
  }

  PlayerController* soldier = nullptr;
};

TEST_F(SawBladeTest, AnEnemyAtTheSawsFootIsCutOncePerCoolDownAndOneBesideItNever) {
  struct Case {
    const char* where;
    engine::Vec2 offset;  // of the enemy's feet from the saw's foot
    int cuts;             // in 2.5 s, with a cool-down of 1 s
  };
  const Case cases[] = {
      {"at its foot", {0.0f, 0.0f}, 3},
      {"just inside its depth", {0.3f, -0.3f}, 3},
      {"lower down the street, body across the blade", {0.0f, -0.8f}, 0},
      {"beside it on the street", {2.0f, 0.0f}, 0},
  };
  float x = 300.0f;  // far along the street from the level's own enemies
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    x += 20.0f;
    SawBlade* saw = SawWithFootAt({x, kStreetY});
    Enemy* enemy = MakeEnemy(std::string("Grunt ") + c.where, {x + c.offset.x, kStreetY + c.offset.y});
    const size_t rings = Played("Sounds/Saw_Hit");
    StepSeconds(2.5f);
    EXPECT_EQ(enemy->currentHealth, 1000 - static_cast<int>(saw->damage) * c.cuts);
    EXPECT_EQ(Played("Sounds/Saw_Hit") - rings, static_cast<size_t>(c.cuts)) << "a ring for every cut";
    engine::Destroy(saw->gameObject());  // the next case hears only its own saw
  }
}

TEST_F(SawBladeTest, TheSoldierWalkingIntoTheSawIsCutToo) {
  const engine::Vec3 feet = soldier->transform()->position();
  const SawBlade* saw = SawWithFootAt({feet.x, feet.y});
  const float before = SoldierHealth();
  StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(SoldierHealth(), before - 2.0f * saw->damage);
  EXPECT_NE(session->engine().world().Find("Spark", true), nullptr) << "sparks where it cut";
}

}  // namespace
}  // namespace evacgame::test
