/*
 * Checks which targets a detector sees with each of its three shapes, a fan of lines, a circle and
 * a box, and how the side passed to it turns them. The detector stands at the origin with its
 * default sizes, and small targets are put just inside or just outside a shape. Further tests
 * cover the separate check point, the manual look with its own reach and the fallback for a bad
 * line count.
 */
#include "enemies/check_target_helper.h"

#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_range.h"
#include "platform/log/log.h"

namespace evacgame {
namespace {

using Type = CheckTargetHelper::CheckTargetType;
using engine::Vec2;

class CheckTargetHelperTest : public test::EnemyRange {
 protected:
  /// A detector at the origin looking for the Player layer, with its defaults.
  CheckTargetHelper* Detector() {
    engine::GameObject* object = engine::GameObject::Create("Eyes");
    auto* eyes = object->AddComponent<CheckTargetHelper>();
    eyes->targetLayer = static_cast<int>(session->content().GetMask({"Player"}));
    return eyes;
  }
  // The box extends only 0.1 from its centre, so a target sits clearly on a line or clearly
  // between two.
  engine::GameObject* Target(Vec2 at, const char* layer = "Player") {
    engine::GameObject* object = engine::GameObject::Create("Target");
    object->SetLayer(session->content().NameToLayer(layer));
    object->transform()->SetPosition(engine::Vec3(at));
    object->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
    return object;
  }
};

TEST_F(CheckTargetHelperTest, EachShapeLooksTowardTheWorldSideItIsGiven) {
  struct Case {
    const char* name;
    Type type;
    Vec2 offset;  // of the circle or the box
    int direction;
    Vec2 target;
    bool found;
  };
  const Case cases[] = {
      // Six lines end at heights 2.5, 1.5, ... -2.5 five units ahead; one passes (4, 0.4).
      {"fan ahead", Type::LookAHead, {}, 1, {4, 0.4f}, true},
      {"between the fan's lines", Type::LookAHead, {}, 1, {4, 0}, false},
      {"fan behind", Type::LookAHead, {}, -1, {4, 0.4f}, false},
      {"fan toward -x", Type::LookAHead, {}, -1, {-4, 0.4f}, true},
      {"fan past its reach", Type::LookAHead, {}, 1, {5.5f, 0.5f}, false},
      {"fan's top line", Type::LookAHead, {}, 1, {4.9f, 2.45f}, true},
      {"above the fan", Type::LookAHead, {}, 1, {2, 2.5f}, false},
      {"circle round the point", Type::Circle, {}, -1, {2.5f, 0}, true},
      {"circle beyond its radius", Type::Circle, {}, 1, {3.5f, 0}, false},
      {"shifted circle ahead", Type::Circle, {2, 0}, 1, {4.5f, 0}, true},
      {"shifted circle turned round", Type::Circle, {2, 0}, -1, {4.5f, 0}, false},
      {"shifted circle toward -x", Type::Circle, {2, 0}, -1, {-4.5f, 0}, true},
      {"box", Type::Box, {}, 1, {-2.4f, 0.9f}, true},
      {"box above its height", Type::Box, {}, 1, {0, 1.5f}, false},
      {"shifted box toward -x", Type::Box, {-3, 0}, -1, {-5, 0}, true},
      {"shifted box takes the side asked", Type::Box, {-3, 0}, 1, {-5, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(7);
    CheckTargetHelper* eyes = Detector();
    eyes->checkTargetType = c.type;
    eyes->circleOffset = c.offset;
    // The side asked for decides where a shifted box goes, not the sign of its offset: -3 with
    // direction 1 puts it on the right, so the target at -5 is missed.
    eyes->boxOffset = c.offset;
    Target(c.target);
    // It stands halfway to the real target, for the fan on the same line from the origin. A look
    // that ignored layers would report it in the rows that expect nothing, or stop at it before
    // reaching the target.
    Target(c.target * 0.5f, "Enemy");  // not a target layer: never seen
    EXPECT_EQ(eyes->CheckTarget(c.direction), c.found);
  }
}

TEST_F(CheckTargetHelperTest, TheFanLooksFromItsCheckPointAndAManualLookTakesItsOwnReach) {
  CheckTargetHelper* eyes = Detector();
  engine::GameObject* point = engine::GameObject::Create("Point");
  point->transform()->SetPosition({10, 0, 0});
  eyes->checkPoint = point->transform();
  // Three units ahead of the check point but 13 from the detector, whose fan reaches only 5. A
  // manual reach of 2.5 falls short of it and 3.5 does not.
  Target({13, 0.4f});
  EXPECT_TRUE(eyes->CheckTarget(1));
  EXPECT_FALSE(eyes->CheckTargetManual(1, 2.5f));
  EXPECT_TRUE(eyes->CheckTargetManual(1, 3.5f));
  eyes->checkTargetType = Type::Circle;
  EXPECT_TRUE(eyes->CheckTargetManual(1, 3.5f)) << "the fan, whatever the shape";
}

TEST_F(CheckTargetHelperTest, AFanOfNoGapsIsDrawnWithOneAndSaidOnce) {
  engine::LogCapture log;
  CheckTargetHelper* eyes = Detector();
  eyes->numberLineCheck = 0;
  // One gap leaves two lines, the outer ones. The upper rises 2.5 over five units, so it is at
  // height 2 when it is 4 units out.
  Target({4, 2});  // on the fan's top line
  EXPECT_TRUE(eyes->CheckTarget(1));
  EXPECT_FALSE(eyes->CheckTarget(-1));
  // Two looks were made, so the complaint must not come with each of them.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("numberLineCheck 0 is below 1"));
}

}  // namespace
}  // namespace evacgame
