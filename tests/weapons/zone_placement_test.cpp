// The zones, props and boost items the world-1 levels place: each level builds the ones it
// names and no others, every zone of a manager is a working zone, the zone buttons show
// exactly where a level has zones, and the ramp takes its shape from its curve.
#include <gtest/gtest.h>

#include <string>

#include "app/session/game_session.h"
#include "frontend/bezier_collider_2d.h"
#include "platform/object/game_object.h"
#include "platform/object/world.h"
#include "platform/physics/edge_collider_2d.h"
#include "support/recorded_session.h"
#include "support/scene_lookup.h"
#include "weapons/affect_zone.h"
#include "weapons/affect_zone_manager.h"
#include "weapons/boost_item_pickup.h"
#include "weapons/saw_blade.h"

namespace evacgame::test {
namespace {

struct Placement {
  int level;
  size_t zones;
  size_t saws;
  size_t ramps;
  size_t boosts;
};

TEST(ZonePlacement, EachLevelBuildsTheZonesPropsAndBoostItemsItPlaces) {
  const Placement placements[] = {
      {1, 0, 0, 0, 0}, {2, 0, 1, 1, 1}, {3, 0, 0, 0, 0}, {4, 0, 0, 0, 1}, {5, 2, 0, 0, 0},
      {6, 2, 0, 0, 0}, {7, 0, 0, 0, 1}, {8, 0, 0, 0, 0}, {9, 3, 0, 0, 0}, {10, 0, 0, 0, 1},
  };
  for (const Placement& p : placements) {
    SCOPED_TRACE("Level " + std::to_string(p.level));
    auto made = engine::test_support::MakeRecordedSession(
        evacapp::SessionSettings{evacapp::GameSession::DefaultContentDir(), 1, {}});
    std::string error;
    ASSERT_TRUE(made.session->StartLevel(p.level, error)) << error;
    for (int frame = 0; frame < 62; ++frame) made.session->engine().Step(1.0f / 60.0f);
    engine::World& world = made.session->engine().world();

    const AffectZoneManager* manager = AffectZoneManager::Instance();
    EXPECT_EQ(manager ? manager->affectZoneList.size() : 0u, p.zones);
    if (manager) {
      for (const engine::Ref<AffectZone>& zone : manager->affectZoneList) EXPECT_TRUE(zone) << "a working zone";
    }
    EXPECT_EQ(world.FindObjectsOfType<AffectZone>(true).size(), p.zones);
    EXPECT_EQ(engine::test_support::FindObject(world, "LightningZoneButton")->activeInHierarchy(), p.zones > 0);
    EXPECT_EQ(world.FindObjectsOfType<SawBlade>(true).size(), p.saws);
    EXPECT_EQ(world.FindObjectsOfType<BoostItemPickup>(true).size(), p.boosts);
    const auto ramps = world.FindObjectsOfType<BezierCollider2D>(true);
    ASSERT_EQ(ramps.size(), p.ramps);
    for (const BezierCollider2D* ramp : ramps) {
      const auto* edge = ramp->gameObject()->GetComponent<engine::EdgeCollider2D>();
      ASSERT_NE(edge, nullptr);
      EXPECT_EQ(edge->points().size(), static_cast<size_t>(ramp->pointsQuantity) + 1) << "the curve's segments";
    }
  }
}

}  // namespace
}  // namespace evacgame::test
