// Components that place or shape things: depth sorting by height, the turning decoration
// and the curve generator, run in an engine stepped at 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frontend/bezier_collider_2d.h"
#include "frontend/rotate_around.h"
#include "frontend/small_components.h"
#include "frontend/sorting_order_layer.h"
#include "platform/content/component_registry.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/sorting_group_slot.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"

namespace evacgame {
namespace {

using engine::GameObject;

// Steps a bare engine, with no session and no content files, over three components that each turn
// a few fields into a visible result. Sorters turn height into a drawing order, the decoration
// turns by its speed on every frame until an event halts it, and the curve yields its points when
// asked. The small components are registered with the engine's method table before a test body
// runs. Sorters are configured while their object is off, because some modes read the height at
// the switch-on.
class SmallPlacementTest : public ::testing::Test {
 protected:
  SmallPlacementTest() { RegisterSmallComponents(registry); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
  }
  // An object at that height with a sprite renderer, switched on once its sorter is set up.
  SortingOrderLayer* Sorter(float y, UPDATE_TYPE type, int offsetOrder = 0, bool withSkeleton = false) {
    GameObject* object = GameObject::Create("Sorted");
    object->SetActive(false);
    object->transform()->SetPosition({3, y, 0});
    object->AddComponent<engine::SpriteRenderer>();
    auto* sorter = object->AddComponent<SortingOrderLayer>();
    sorter->updateType = type;
    sorter->offsetOrder = offsetOrder;
    // The slot is optional and must be handed over before the switch-on below, as that is when the
    // order is first written.
    if (withSkeleton) sorter->skeleton = object->AddComponent<engine::SortingGroupSlot>();
    object->SetActive(true);
    return sorter;
  }
  static int OrderOf(const GameObject* object) { return object->GetComponent<engine::SpriteRenderer>()->sortingOrder; }

  // The engine has to be declared before the registry, which is built from the engine's method
  // table. Members are constructed in the order they are declared.
  engine::Engine engine;
  engine::ComponentRegistry registry{engine.methods()};
  engine::LogCapture log;
};

TEST_F(SmallPlacementTest, LowerObjectsGetHigherOrdersInStepsOfFiveHundredthsWithHalvesToEven) {
  struct Case {
    float y;
    int offsetOrder;
    int order;
  };
  // The order is -y / 0.05 rounded, plus the offset: y 2.5 with offset -3 gives -50 - 3 = -53.
  // Halves go to the even neighbour, so 2.5 becomes 2 and 7.5 becomes 8. At y 1e30 the result is
  // held at the lowest int, written as a subtraction because 2147483648 itself does not fit an
  // int.
  const Case cases[] = {
      {-1.0f, 0, 20},  {1.0f, 0, -20},  {0.0f, 0, 0},    {-1.0f, 7, 27}, {2.5f, -3, -53},
      {-0.125f, 0, 2}, {-0.375f, 0, 8}, {0.125f, 0, -2}, {-0.06f, 0, 1}, {1e30f, 5, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y << ", offset " << c.offsetOrder);
    // No frame is stepped before the checks, so the order has to be in place as soon as the object
    // is switched on.
    SortingOrderLayer* sorter = Sorter(c.y, UPDATE_TYPE::WhenEnabled, c.offsetOrder, true);
    EXPECT_EQ(OrderOf(sorter->gameObject()), c.order);
    EXPECT_EQ(sorter->skeleton->sortingOrder, c.order) << "the skeleton's slot follows the sprite";
  }
}

TEST_F(SmallPlacementTest, TheUpdateTypeDecidesWhenTheOrderFollowsTheHeight) {
  struct Case {
    UPDATE_TYPE type;
    int afterMove;      // order 0.25 s after moving from y 0 to y -1
    int afterReEnable;  // after switching the component off and on at y -2
    bool kept;          // whether the component stays
  };
  const Case cases[] = {
      {UPDATE_TYPE::EveryFrame, 20, 40, true},
      {UPDATE_TYPE::WhenEnabled, 0, 40, true},
      {UPDATE_TYPE::None, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    SortingOrderLayer* sorter = Sorter(0.0f, c.type);
    GameObject* object = sorter->gameObject();
    // With UPDATE_TYPE::None the component removes itself, which would leave a plain pointer
    // dangling. The handle turns empty instead, and the object is kept separately.
    const engine::Ref<SortingOrderLayer> handle = sorter;
    Step();
    EXPECT_EQ(static_cast<bool>(handle), c.kept);
    object->transform()->SetPosition({3, -1, 0});
    // The object now stands at y -1, where a sorter that follows gives 20 and one that read the
    // height only when enabled still shows 0.
    Step(15);
    EXPECT_EQ(OrderOf(object), c.afterMove);
    object->transform()->SetPosition({3, -2, 0});
    if (handle) {
      // Switching the component off and on, with no frame stepped, must be enough to read the
      // height again: y -2 gives 40. The removed component of the None case has nothing to switch.
      handle->SetEnabled(false);
      handle->SetEnabled(true);
    }
    EXPECT_EQ(OrderOf(object), c.afterReEnable);
  }
}

TEST_F(SmallPlacementTest, SwitchedOffTheSorterStopsFollowing) {
  SortingOrderLayer* sorter = Sorter(0.0f, UPDATE_TYPE::EveryFrame);
  GameObject* object = sorter->gameObject();
  Step();
  sorter->SetEnabled(false);
  object->transform()->SetPosition({3, -1, 0});
  // Twice the 15 frames within which an enabled sorter is required to catch up, so the unchanged
  // order is not just a late one.
  Step(30);
  EXPECT_EQ(OrderOf(object), 0);
}

TEST_F(SmallPlacementTest, ASorterFindsNoRendererAndSortsNothingWithoutComplaint) {
  GameObject* object = GameObject::Create("Bare");
  // The object has neither a sprite renderer nor a skeleton slot, so there is nowhere to write an
  // order, and that must not be logged as an error.
  object->AddComponent<SortingOrderLayer>()->updateType = UPDATE_TYPE::EveryFrame;
  Step(20);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Degrees in [0, 360).
float Wrapped(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

TEST_F(SmallPlacementTest, TheDecorationTurnsAFixedStepEveryFrameWhateverTheTimeScale) {
  struct Case {
    RotateAround::Type type;
    float speed;
    float timeScale;
    float yaw;   // 180: a turned-round object still turns about its own depth axis
    float roll;  // after 20 frames
  };
  // The roll is 20 frames times the speed, with its sign ignored and the direction taken from the
  // type. Speed -2 gives 40 for CClk and -40, which is 320, for Clk. Speed 27 gives 540, which is
  // 180 after a full turn. A time scale of 0 or 3 leaves the 10 degrees as they are.
  const Case cases[] = {
      {RotateAround::Type::CClk, 0.5f, 1.0f, 0, 10},     {RotateAround::Type::Clk, 0.5f, 1.0f, 0, 350},
      {RotateAround::Type::CClk, -2.0f, 1.0f, 0, 40},    {RotateAround::Type::Clk, -2.0f, 1.0f, 0, 320},
      {RotateAround::Type::CClk, 0.5f, 0.0f, 0, 10},     {RotateAround::Type::CClk, 0.5f, 3.0f, 0, 10},
      {RotateAround::Type::CClk, 27.0f, 1.0f, 180, 180}, {RotateAround::Type::Clk, 0.0f, 1.0f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.speed << ", x" << c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    GameObject* object = GameObject::Create("Fan");
    object->transform()->SetLocalEulerAngles({0, c.yaw, 0});
    auto* fan = object->AddComponent<RotateAround>();
    fan->rotateType = c.type;
    fan->speed = c.speed;
    Step(20);
    const engine::Vec3 euler = object->transform()->localEulerAngles();
    // The angle may come back negative or past a full turn, so it is brought into one range before
    // it is compared.
    EXPECT_NEAR(Wrapped(euler.z), c.roll, 1e-3f);
    EXPECT_EQ(euler.y, c.yaw);
    engine::Destroy(object);
  }
}

TEST_F(SmallPlacementTest, TheStopMovingEventsHaltAndResumeTheTurning) {
  auto* fan = GameObject::Create("Fan")->AddComponent<RotateAround>();
  fan->rotateType = RotateAround::Type::CClk;
  fan->speed = 1;
  Step(10);
  fan->IOnStopMovingOn();
  EXPECT_TRUE(log.Contains("IOnStopMovingOn", engine::LogLevel::Log));
  Step(10);
  EXPECT_NEAR(fan->transform()->localEulerAngles().z, 10, 1e-3f);
  // The pointers name the interface's functions, so each call goes through virtual dispatch to
  // what RotateAround provides. The turning is halted at this point, which shows that none of
  // these events resumes it.
  for (auto event : {&IListener::IPlay, &IListener::ISuccess, &IListener::IPause, &IListener::IUnPause,
                     &IListener::IGameOver, &IListener::IOnRespawn}) {
    (fan->*event)();
  }
  Step(10);
  EXPECT_NEAR(fan->transform()->localEulerAngles().z, 10, 1e-3f) << "the other events change nothing";
  fan->IOnStopMovingOff();
  Step(10);
  // Ten degrees from before the halt and ten from after it. The 20 halted frames are not made up
  // for.
  EXPECT_NEAR(fan->transform()->localEulerAngles().z, 20, 1e-3f);
}

// The points lie on a cubic Bezier curve at t = i / quantity. At t = 0.25 the two handles add 3 ×
// 0.75² × 0.25 + 3 × 0.75 × 0.25² = 0.5625 to the height, the second entry of the case with
// quantity 4.
TEST_F(SmallPlacementTest, TheCurveRunsFromTheFirstPointToTheSecondThroughItsInnerPoints) {
  struct Case {
    // The number of pieces, giving one point more. Anything below 1 is treated as 1, which leaves
    // the two end points.
    int quantity;
    std::vector<engine::Vec2> points;
  };
  // Handles (0, 1) and (1, 1) bend the curve from (0, 0) to (1, 0) into an arch.
  const Case cases[] = {
      {-3, {{0, 0}, {1, 0}}},
      {0, {{0, 0}, {1, 0}}},
      {1, {{0, 0}, {1, 0}}},
      {2, {{0, 0}, {0.5f, 0.75f}, {1, 0}}},
      {4, {{0, 0}, {0.15625f, 0.5625f}, {0.5f, 0.75f}, {0.84375f, 0.5625f}, {1, 0}}},
  };
  auto* curve = GameObject::Create("Curve")->AddComponent<BezierCollider2D>();
  curve->firstPoint = {0, 0};
  curve->handlerFirstPoint = {0, 1};
  curve->handlerSecondPoint = {1, 1};
  curve->secondPoint = {1, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    curve->pointsQuantity = c.quantity;
    // The points are worked out from the fields on each call, so one component serves all the
    // cases.
    const std::vector<engine::Vec2> points = curve->calculate2DPoints();
    // Fatal on a mismatch, because the loop below indexes both lists by the same count.
    ASSERT_EQ(points.size(), c.points.size());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.points[i].x, 1e-6f) << "point " << i;
      EXPECT_NEAR(points[i].y, c.points[i].y, 1e-6f) << "point " << i;
    }
  }
}

}  // namespace
}  // namespace evacgame
