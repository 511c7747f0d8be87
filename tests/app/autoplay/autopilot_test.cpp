/*
 * Checks the autopilot's decisions by handing it views built by hand and reading back the stick,
 * fire, purchase and tap it answers with. The decision cases start from one base street, change
 * only what matters to them and ask a fresh pilot, so no earlier frame colours the answer. The
 * start button's case keeps a single pilot over sixty frames instead, since the wait before a tap
 * lives in the pilot between calls.
 */
#include "app/autoplay/autopilot.h"

#include <gtest/gtest.h>

#include <string>

namespace evacapp {
namespace {

// A street seen from x -9 to 9, the soldier at the origin facing right, a pistol loaded and
// no coins to spend, unless a case says otherwise.
PlayerView Street() {
  PlayerView view;
  view.panel = PlayerView::Panel::Playing;
  view.viewLeft = -9.0f;
  view.viewRight = 9.0f;
  view.viewBottom = -5.0f;
  view.viewTop = 5.0f;
  view.screenWidth = 1280.0f;
  view.screenHeight = 720.0f;
  view.hasSoldier = true;
  view.soldier = {0.0f, -2.0f};
  view.ammo = 10;
  view.grenadePrice = 50;
  view.rocketPrice = 100;
  return view;
}

// The point (x, y) is the middle of the foe's lower edge, and low is its lower left corner: half
// of the 1.2 width to the left, so a foe at x 5 spans 4.4 to 5.6.
PlayerView::Foe Foe(const std::string& kind, float x, float y, float height) {
  PlayerView::Foe foe;
  foe.kind = kind;
  foe.at = {x, y};
  foe.size = {1.2f, height};
  foe.low = {x - 0.6f, y};
  return foe;
}

Autopilot::Hands FirstLook(const PlayerView& view) { return Autopilot(3).Decide(view); }

TEST(Autopilot, AnswersWhatItSeesTheWayACarefulPlayerDoes) {
  struct Case {
    const char* what;
    PlayerView view;
    float stickX;
    float stickY;
    bool fire;
  };
  PlayerView inLine = Street();
  inLine.foes = {Foe("Grunt", 5.0f, -2.0f, 1.75f)};
  PlayerView above = Street();
  above.foes = {Foe("Grunt", 5.0f, -1.0f, 1.75f)};
  PlayerView behind = Street();
  behind.foes = {Foe("Grunt", -5.0f, -2.0f, 1.75f)};
  // Stands exactly where manClose does, so the different answers can only come from what the foe
  // is, not from how far away it is.
  PlayerView giantClose = Street();
  giantClose.foes = {Foe("Overlord", 3.5f, -2.0f, 3.9f)};  // a kind it never met, by its size
  PlayerView manClose = Street();
  manClose.foes = {Foe("Grunt", 3.5f, -2.0f, 1.75f)};
  PlayerView clear = Street();
  const Case cases[] = {
      {"an enemy in line ahead: fire", inLine, 0.0f, 0.0f, true},
      {"one higher up the street: line up first", above, 0.0f, 1.0f, false},
      {"one behind: turn to it", behind, -1.0f, 0.0f, false},
      {"a giant 3.5 away: back off", giantClose, -1.0f, 0.0f, false},
      {"a man's size 3.5 away: stand and fire", manClose, 0.0f, 0.0f, true},
      {"nothing in sight: walk on", clear, 1.0f, 0.0f, false},
  };
  // The stick is compared exactly: a pilot that answered 0.9 instead of a full 1 would fail here.
  for (const Case& c : cases) {
    const Autopilot::Hands hands = FirstLook(c.view);
    EXPECT_EQ(hands.stickX, c.stickX) << c.what;
    EXPECT_EQ(hands.stickY, c.stickY) << c.what;
    EXPECT_EQ(hands.fire, c.fire) << c.what;
  }
}

TEST(Autopilot, SpendsCoinsOnACrowdOrAGiantOnlyWhenTheyAreThere) {
  PlayerView crowd = Street();
  crowd.coins = 100;
  for (float x : {4.0f, 4.5f, 5.0f, 6.0f}) crowd.foes.push_back(Foe("Grunt", x, -2.0f, 1.75f));
  EXPECT_TRUE(FirstLook(crowd).rocket) << "four on screen and the price in hand";
  // 99 coins miss the rocket's price of 100 but cover the grenade's 50, so the choice must fall to
  // the cheaper weapon and not to none.
  crowd.coins = 99;
  EXPECT_FALSE(FirstLook(crowd).rocket) << "a coin short";
  EXPECT_TRUE(FirstLook(crowd).grenade) << "a grenade is cheaper, and they stand where it lands";
  PlayerView boss = Street();
  boss.coins = 100;
  boss.foes = {Foe("Juggernaut", 7.0f, -2.0f, 3.4f)};
  EXPECT_TRUE(FirstLook(boss).rocket) << "a giant is worth a strike on sight";
  PlayerView one = Street();
  // Far more than either price, so lack of money cannot be what holds the pilot back.
  one.coins = 1000;
  one.foes = {Foe("Grunt", 4.0f, -2.0f, 1.75f)};
  const Autopilot::Hands hands = FirstLook(one);
  EXPECT_FALSE(hands.rocket || hands.grenade) << "one of a man's size is worth only bullets";
}

TEST(Autopilot, PressesTheStartButtonAfterAMomentAndNotAgainRightAway) {
  Autopilot pilot(3);
  PlayerView panel;
  panel.panel = PlayerView::Panel::Mission;
  panel.startButton = engine::Vec2{640.0f, 465.0f};
  int taps = 0;
  int firstTap = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    // Decide runs once per frame, so the loop counter is also the number of looks the pilot has
    // had. The one tap has to fall in frames 21 to 60.
    if (!pilot.Decide(panel).tap) continue;
    if (++taps == 1) firstTap = frame;
  }
  EXPECT_EQ(taps, 1);
  EXPECT_GT(firstTap, 20) << "a player reads the panel first";
}

}  // namespace
}  // namespace evacapp
