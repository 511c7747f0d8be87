// The small components as the game's own content places them: the speed button and the
// idle hint on the play display, and the level props that turn and curve.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/bezier_collider_2d.h"
#include "frontend/helper_swipe.h"
#include "frontend/increase_game_speed.h"
#include "frontend/rotate_around.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "weapons/zone_level.h"

namespace evacgame::test {
namespace {

// Steps the level of the ZoneLevel fixture 62 frames, then checks parts the game's own content put
// together. Two tests find display objects by name, call the handlers behind their buttons and
// read the outcome from the time scale, the label, the object switches and the stored preferences.
// The other two instantiate a prop at x 200 and compare its components with each other or with the
// values its height and turn rate lead to.
class PlayDisplayContentTest : public ZoneLevel {
 protected:
  void SetUp() override {
    ZoneLevel::SetUp();
    Step(62);
  }
};

TEST_F(PlayDisplayContentTest, TheSpeedButtonPressedTwiceIsBackAtNormalSpeedWithItsGlowShown) {
  auto* speed = Find("SpeedButton")->GetComponent<IncreaseGameSpeed>();
  ASSERT_TRUE(speed->speedTxt && speed->blinkingObj && speed->helperObj);
  EXPECT_EQ(speed->speedTxt->text(), "Speed x1");
  speed->ChangeSpeed();
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
  EXPECT_EQ(speed->speedTxt->text(), "Speed x2");
  Step(3);
  speed->ChangeSpeed();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(speed->speedTxt->text(), "Speed x1");
  EXPECT_TRUE(speed->blinkingObj->activeSelf());
  EXPECT_FALSE(speed->helperObj->activeSelf());
}

TEST_F(PlayDisplayContentTest, TheIdleHintIsWiredToItsDismissButton) {
  auto* hint = Find("SwipeHint")->GetComponent<Helper_Swipe>();
  ASSERT_TRUE(hint && hint->helperObj);
  EXPECT_FALSE(hint->helperObj->activeSelf());
  hint->DontShowAgain();
  // The default of 0 differs from the expected 1, so a key that was never written fails here.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Helper_Swipe::kDontShowAgainKey, 0), 1);
}

TEST_F(PlayDisplayContentTest, TheCurvedRampTakesItsCurveAsItsEdgeEndToEnd) {
  engine::GameObject* ramp = Instantiate("Props/CurvedRamp", {200, -2});
  const auto* curve = ramp->GetComponent<BezierCollider2D>();
  const auto& points = ramp->GetComponent<engine::EdgeCollider2D>()->points();
  // A curve cut into n pieces has n + 1 points, both ends included.
  ASSERT_EQ(points.size(), static_cast<size_t>(curve->pointsQuantity + 1));
  EXPECT_EQ(points.front(), curve->firstPoint);
  EXPECT_EQ(points.back(), curve->secondPoint);
  for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i].x, points[i - 1].x) << "a ramp rising to the right";
}

TEST_F(PlayDisplayContentTest, TheSawTurnsAndSortsByItsHeight) {
  engine::GameObject* saw = Instantiate("Props/SpinningSaw", {200, -1});
  // One order step is 0.05 of height, so y -1 gives 1 / 0.05 = 20.
  EXPECT_EQ(saw->GetComponent<engine::SpriteRenderer>()->sortingOrder, 20);
  Step(10);
  // The remainder folds the angle into -180 to 180, so a stored 300 and a stored -60 both compare
  // as -60, which is 10 frames of 6 degrees.
  EXPECT_NEAR(std::remainder(saw->transform()->localEulerAngles().z, 360.0f), -60.0f, 1e-3f)
      << "6 degrees a frame, clockwise";
}

}  // namespace
}  // namespace evacgame::test
