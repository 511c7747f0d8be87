/*
 * Checks two kinds of left and right pointers that lead the player to the helicopter. The arrows
 * are judged again as frames are stepped and depend on the camera, the soldier, the helicopter's
 * visibility and the game state. The hands are judged when their object is activated, from the
 * soldier's side of the helicopter. One template builds both, and each test activates the holder
 * itself before it places a helicopter.
 */
#include "objectives/helicopter_ui.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/hand_direction_ui.h"
#include "objectives/mission_helicopter_level.h"
#include "platform/render/camera.h"

namespace evacgame {
namespace {

using test::MissionHelicopterLevel;

class HelicopterPointersTest : public MissionHelicopterLevel {
 protected:
  /// Two pointers under a component of type T, both shown to start with.
  template <class T>
  T* Pointers(const char* name, engine::Ref<engine::GameObject> T::*left, engine::Ref<engine::GameObject> T::*right) {
    engine::GameObject* holder = engine::GameObject::Create(name);
    // Kept inactive until both pointers are assigned, so whatever the component does on activation
    // finds them in place.
    holder->SetActive(false);
    auto* pointers = holder->AddComponent<T>();
    // The two component types name their pointer fields differently, hence the pointers to
    // members.
    pointers->*left = Child(holder, "Left");
    pointers->*right = Child(holder, "Right");
    return pointers;
  }
  void PutCamera(float x) { engine::Camera::main()->transform()->SetPosition({x, 0, -10}); }
  bool Shown(const char* name) const { return Find(name)->activeSelf(); }

 private:
  static engine::GameObject* Child(engine::GameObject* holder, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(holder->transform());
    return child;
  }
};

// The camera decides whether an arrow shows, more than 5 units from the helicopter's x of 20; the
// soldier decides which one. With the camera at 14.9 and the soldier at 30 the left arrow shows,
// although the helicopter lies to the right of the view's middle.
TEST_F(HelicopterPointersTest, ArrowsPointFromTheSoldierToAHelicopterOutOfTheViewsMiddle) {
  Pointers<HelicopterUI>("Arrows", &HelicopterUI::helicopterLeft, &HelicopterUI::helicopterRight)
      ->gameObject()
      ->SetActive(true);
  PlaceHelicopter({20, -1.2f});
  struct Case {
    float camera, soldier;
    bool left, right;
  };
  for (const Case& c : std::vector<Case>{{0, 0, false, true},
                                         {14.9f, 30, true, false},
                                         {15, 0, false, false},  // 5 units from the middle: in sight
                                         {25, 20, false, false},
                                         {40, 20, false, false}}) {  // level with the soldier: neither way
    PutCamera(c.camera);
    PutSoldier({c.soldier, -1.5f});
    Step();
    EXPECT_EQ(Shown("Left"), c.left) << c.camera << " " << c.soldier;
    EXPECT_EQ(Shown("Right"), c.right) << c.camera << " " << c.soldier;
  }
  // Back to the first case, where the right arrow shows, so that its absence below is due to the
  // hiding.
  PutCamera(0);
  PutSoldier({0, -1.5f});
  helicopter->Hide();
  Step();
  EXPECT_FALSE(Shown("Left"));
  EXPECT_FALSE(Shown("Right")) << "no arrow to a hidden helicopter";
}

TEST_F(HelicopterPointersTest, NoArrowIsLeftUpOnceTheLevelIsLostOrWon) {
  Pointers<HelicopterUI>("Arrows", &HelicopterUI::helicopterLeft, &HelicopterUI::helicopterRight)
      ->gameObject()
      ->SetActive(true);
  PlaceHelicopter({20, -1.2f});
  for (const GameState end : {GameState::GameOver, GameState::Success}) {
    // Each end state has to start from a lit arrow; otherwise the second pass would succeed on an
    // arrow still hidden from the first.
    hub->State = GameState::Playing;
    Step();
    ASSERT_TRUE(Shown("Right"));
    hub->State = end;
    Step();
    EXPECT_FALSE(Shown("Left")) << static_cast<int>(end);
    EXPECT_FALSE(Shown("Right")) << static_cast<int>(end);
  }
}

TEST_F(HelicopterPointersTest, TheHandsPointTowardsTheHelicopterEachTimeTheHintComesUp) {
  HandDirectionUI* hands = Pointers<HandDirectionUI>("Hands", &HandDirectionUI::leftHand, &HandDirectionUI::rightHand);
  hands->gameObject()->SetActive(true);
  EXPECT_TRUE(Shown("Left") && Shown("Right")) << "without a helicopter both keep their state";

  PlaceHelicopter({20, -1.2f});
  struct Case {
    float soldier;
    bool left, right;
  };
  for (const Case& c : std::vector<Case>{{0, false, true}, {30, true, false}, {20, false, false}}) {
    PutSoldier({c.soldier, -1.5f});
    // Off and on again is what brings the hint up. No frame is stepped, so the hands must be right
    // as soon as they are activated. At 20 the soldier is level with the helicopter and neither
    // hand shows.
    hands->gameObject()->SetActive(false);
    hands->gameObject()->SetActive(true);
    EXPECT_EQ(Shown("Left"), c.left) << c.soldier;
    EXPECT_EQ(Shown("Right"), c.right) << c.soldier;
  }
}

}  // namespace
}  // namespace evacgame
