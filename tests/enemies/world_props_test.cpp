// The props of the plant and the harbour in a real level: a shot gas cylinder blows up and
// hurts a grunt beside it while a shot cargo crate only breaks; a steam vent scalds whoever
// stands in it only while its jet stands; an oil slick slows the soldier and the enemies on
// it and lets them go at full speed once they step off.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "enemies/barrel.h"
#include "enemies/enemy.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "player/player_controller.h"
#include "weapons/oil_slick.h"
#include "weapons/steam_vent.h"
#include "weapons/zone_level.h"

namespace evacgame::test {
namespace {

class WorldPropsTest : public ZoneLevel {
 protected:
  void SetUp() override {
    ZoneLevel::SetUp();
    Step(62);
  }
};

TEST_F(WorldPropsTest, AShotGasCylinderBlowsUpOnTheGruntBesideItAndACargoCrateOnlyBreaks) {
  struct Case {
    const char* prop;
    const char* sound;
    int harm;  // to a grunt a unit away
  };
  const Case cases[] = {{"Barrels/GasCylinder", "Sounds/Gas_Blast", 30},
                        {"Barrels/CargoCrate", "Sounds/Crate_Break", 0}};
  float x = 300.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prop);
    x += 20.0f;
    engine::GameObject* prop = Instantiate(c.prop, {x, kStreetY});
    ASSERT_NE(prop, nullptr);
    Enemy* grunt = MakeEnemy(std::string("Grunt by ") + c.prop, {x + 1.0f, kStreetY});
    Step(2);
    prop->GetComponent<Barrel>()->TakeDamage(1000, {}, {}, Find("Soldier"));
    Step();
    EXPECT_FALSE(prop->activeSelf()) << "it bursts for good";
    EXPECT_EQ(Played(c.sound), 1u);
    EXPECT_EQ(grunt->currentHealth, 1000 - c.harm);
  }
}

TEST_F(WorldPropsTest, ASteamVentScaldsOnlyWhileItsJetStandsAndOnlyThoseAtItsGrate) {
  const engine::Vec2 grate{320.0f, kStreetY};
  engine::GameObject* object = Instantiate("Props/SteamVent", grate);
  ASSERT_NE(object, nullptr);
  const SteamVent* vent = object->GetComponent<SteamVent>();
  Enemy* inJet = MakeEnemy("Grunt in the jet", grate);
  Enemy* beside = MakeEnemy("Grunt up the street", {grate.x, grate.y + 0.8f});
  // interval 4 s: a warning of 0.8 s, the jet for 1.2 s (a scald each 0.8 s), then calm.
  struct Phase {
    float until;  // seconds since the vent was placed
    bool puffing;
    int harm;  // taken in the grate by then
  };
  const Phase phases[] = {{0.7f, false, 0}, {1.0f, true, 15}, {1.9f, true, 30}, {4.7f, false, 30}, {5.0f, true, 45}};
  float now = 0.0f;
  for (const Phase& phase : phases) {
    StepSeconds(phase.until - now);
    now = phase.until;
    SCOPED_TRACE(now);
    EXPECT_EQ(vent->IsPuffing(), phase.puffing);
    EXPECT_EQ(inJet->currentHealth, 1000 - phase.harm);
    EXPECT_EQ(beside->currentHealth, 1000);
  }
  EXPECT_GE(Played("Sounds/Steam_Puff"), 2u) << "every puff hisses";
}

// Steps of one walker along the street, sorted by whether its feet stayed on the slick.
struct Steps {
  std::vector<float> on, off;
};

TEST_F(WorldPropsTest, AnOilSlickSlowsTheSoldierAndAnEnemyWhileOnItAndLetsThemGo) {
  GameManager::Instance()->StartGame();
  engine::GameObject* soldier = Find("Soldier");
  engine::InputSystem& input = session->input();
  input.SetVirtualAxis("Horizontal", 1.0f);
  Step(10);  // up to walking speed
  struct Case {
    const char* who;
    std::function<engine::GameObject*()> walker;
    float slickAhead;  // from where the walker stands, in the way it walks
  };
  const Case cases[] = {
      {"soldier", [&] { return soldier; }, 1.8f},
      {"grunt",
       [&] {
         return MakeEnemy("Grunt walking in", {330.0f, kStreetY})->gameObject();
       },
       -1.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    engine::GameObject* walker = c.walker();
    Step(20);
    const engine::Vec3 from = walker->transform()->position();
    const OilSlick* slick = Instantiate("Props/OilSlick", {from.x + c.slickAhead, from.y})->GetComponent<OilSlick>();
    Steps steps;
    for (int frame = 0; frame < 150; ++frame) {
      const engine::Vec2 before = walker->transform()->position().xy();
      Step();
      const engine::Vec2 after = walker->transform()->position().xy();
      const bool on = slick->Covers(before) && slick->Covers(after);
      const bool clear = !slick->Covers(before) && !slick->Covers(after);
      if (on || clear) (on ? steps.on : steps.off).push_back(std::fabs(after.x - before.x));
    }
    ASSERT_GT(steps.on.size(), 10u) << "it crossed the slick";
    ASSERT_GT(steps.off.size(), 10u);
    const float full = steps.off.back();  // after it stepped off again
    EXPECT_GT(full, 0.0f);
    for (float step : steps.on) EXPECT_NEAR(step, full * slick->slowFactor, full * 0.1f);
    EXPECT_NEAR(steps.off.front(), full, full * 0.1f) << "full speed before the slick as after";
    engine::Destroy(slick->gameObject());
  }
  input.SetVirtualAxis("Horizontal", 0.0f);
}

}  // namespace
}  // namespace evacgame::test
