// The firing range of the game's own content: the gun a shop card sends there is in the
// soldier's hands at its stored upgrade, its hits show their damage over the targets, the
// board shows the gun's figures and what it fired lately, and the back button returns to
// the shop on the very card, with the soldier's own guns given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/content_session.h"
#include "core/game_manager.h"
#include "frontend/floating_text.h"
#include "frontend/main_menu_home_scene.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "player/player_controller.h"
#include "progress/firing_range.h"
#include "progress/global_value.h"
#include "progress/range_target.h"
#include "progress/range_trial.h"
#include "progress/try_gun_button.h"
#include "weapons/gun_manager.h"

namespace evacgame {
namespace {

namespace fs = std::filesystem;

// Each test runs the game's real content in a session of its own, and moves between scenes by
// loading them as the game does.
class FiringRangeTest : public ::testing::Test {
 protected:
  // Both settings are static and outlive a test, so they are put back here, with empty strings for
  // no gun on trial.
  FiringRangeTest() {
    RangeTrial::Begin("", "");
    GlobalValue::isFirstOpenMainMenu = true;
  }

  /// The home menu reached from the splash, as a player reaches it.
  void OpenMenu() {
    ASSERT_TRUE(game.Start("Logo"));
    game.Load("Menu");
    game.Step();
  }
  /// The range with that gun on trial, straight from the home menu.
  void OpenRange(const std::string& gun, const std::string& name) {
    OpenMenu();
    // Set before the load, because the range takes its gun from the trial as it opens.
    RangeTrial::Begin(gun, name);
    game.Load("Range");
    game.Step(30);  // the soldier's swap pause
  }
  /// Steps until that scene is the active one; false when it does not come in time.
  bool StepUntil(const std::string& scene, int frames = 300) {
    // The scene is checked before each step, so none is spent when it is already active. The check
    // after the loop catches an arrival on the last step.
    for (int i = 0; i < frames && engine::SceneManager::activeSceneName() != scene; ++i) game.Step();
    return engine::SceneManager::activeSceneName() == scene;
  }
  void Fire(int frames) {
    game.session->input().SetVirtualButton("Shoot", true);
    game.Step(frames);
    game.session->input().SetVirtualButton("Shoot", false);
    // One more frame with the button up, so that the release is taken in before the caller reads
    // anything.
    game.Step();
  }
  std::string TextOf(const std::string& name) const { return game.Find(name)->GetComponent<engine::Text>()->text(); }
  // Looked up on every call, as loading a scene makes a new soldier. A reference must not be kept
  // across a load.
  PlayerController& Soldier() const { return *game.Find("Soldier")->GetComponent<PlayerController>(); }
  std::vector<RangeTarget*> Targets() const { return game.Find("Targets")->GetComponentsInChildren<RangeTarget>(); }
  // Summed over the targets because a spread can strike several at once.
  int Hits() const {
    int hits = 0;
    for (const RangeTarget* target : Targets()) hits += target->hits;
    return hits;
  }
  /// The texts floating over the targets now.
  std::vector<std::string> FloatingNumbers() const {
    std::vector<std::string> shown;
    for (FloatingText* text : game.Find("RangeMenu")->GetComponentsInChildren<FloatingText>())
      shown.push_back(text->floatingText->text());
    return shown;
  }

  test::ContentSession game{EVAC_SOURCE_DIR "/content"};
};

TEST(RangeContent, TheCommittedSceneMatchesItsGeneratorAndOpensWithoutAnError) {
  const fs::path python = "/usr/bin/python3";
  // The comparison with the generator is skipped where this interpreter is not installed; the
  // scene itself is opened and checked either way.
  if (fs::exists(python)) {
    const std::string command =
        python.string() + " " + (fs::path(EVAC_SOURCE_DIR) / "tools/content/make_range.py").string() + " --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "regenerate with tools/content/make_range.py";
  }
  // Capturing begins before the session is made, so errors logged while the content loads count as
  // well.
  engine::LogCapture log;
  test::ContentSession game{EVAC_SOURCE_DIR "/content"};
  // Clears a trial that an earlier test may have left, since this test does not use the fixture.
  RangeTrial::Begin("", "");
  ASSERT_TRUE(game.Start("Range"));
  game.Step(60);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Lines().empty() ? "" : log.Lines().front().text);
  EXPECT_TRUE(GameManager::IsPlaying()) << "a range needs no start button";
  EXPECT_EQ(game.Find("Target 2")->layer(), game.session->content().NameToLayer("Barrel"));
}

TEST_F(FiringRangeTest, TheGunOnTrialIsInHandAtItsStoredUpgradeAndEachHitShowsItsDamage) {
  struct Case {
    const char* gun;
    const char* name;
    int stored;  // the stored upgrade level, -1 for none (a gun never upgraded)
    int storedDamage;
    const char* level;
    const char* damage;
    int lowest, highest;
  };
  // The stored level counts from 0 and the board from 1, so a stored 2 reads 3/5 and nothing
  // stored reads 1/5. The stored damage is the top of the range shown, 21 giving 14-21, and ×6 or
  // ×2 counts the hits of one shot, each with its own roll.
  const Case cases[] = {
      {"Pistol", "手枪", -1, 0, "等级 1/5", "伤害 17-20", 17, 20},
      {"Shotgun", "霰弹枪", 2, 21, "等级 3/5", "伤害 14-21 ×6", 14, 21},
      {"DualPistols", "双枪", 4, 40, "等级 5/5", "伤害 34-40 ×2", 34, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gun);
    // Drops the upgrades stored by the case before, so that Pistol's missing keys really are
    // missing.
    engine::PlayerPrefs::DeleteAll();
    if (c.stored >= 0) {
      // The keys are the gun's identifier with a fixed ending, and the two endings differ in the
      // case of their first letter: ShotgunupgradeCurrent but ShotgunUpgradeRangeDamage.
      engine::PlayerPrefs::SetInt(std::string(c.gun) + "upgradeCurrent", c.stored);
      engine::PlayerPrefs::SetInt(std::string(c.gun) + "UpgradeRangeDamage", c.storedDamage);
    }
    OpenRange(c.gun, c.name);
    ASSERT_NE(Soldier().gunTypeID.Get(), nullptr);
    EXPECT_EQ(Soldier().gunTypeID->gunID, c.gun);
    EXPECT_EQ(GunManager::Instance()->listGunPicked.size(), 1u) << "only the gun on trial is carried";
    // With no unlock stored, Pistol alone of the three is unlocked, so the other two show that a
    // locked gun can be tried.
    EXPECT_EQ(Soldier().gunTypeID->isUnlocked(), std::string(c.gun) == "Pistol") << "locked or not, it is tried";
    EXPECT_EQ(TextOf("Name"), c.name);
    EXPECT_EQ(TextOf("Level"), c.level);
    EXPECT_EQ(TextOf("Damage"), c.damage);

    Fire(2);
    game.Step(8);
    ASSERT_GT(Hits(), 0) << "the soldier faces the middle lane's target";
    const std::vector<std::string> numbers = FloatingNumbers();
    for (const RangeTarget* target : Targets()) {
      // Not every target need be struck. One struck several times by the same shot keeps only its
      // last damage, so that is the number looked for.
      if (target->hits == 0) continue;
      EXPECT_GE(target->lastDamage, c.lowest);
      EXPECT_LE(target->lastDamage, c.highest);
      EXPECT_NE(std::find(numbers.begin(), numbers.end(), std::to_string(static_cast<int>(target->lastDamage))),
                numbers.end())
          << "the hit's number floats over the target";
    }
  }
}

TEST_F(FiringRangeTest, AHeldTriggerStaysLoadedAndTheBoardShowsTheRatedAndTheMeasuredRate) {
  OpenRange("SMG", "冲锋枪");
  GunTypeID& gun = *Soldier().gunTypeID;
  EXPECT_EQ(TextOf("Rate"), "射速 12.5 发/秒") << "one shot per 0.08 s allowed";
  game.session->input().SetVirtualButton("Shoot", true);
  // Longer than the two seconds over which the rates are measured, so the whole span is filled
  // with steady fire.
  game.Step(180);
  EXPECT_EQ(gun.bullet(), gun.maxBullet) << "180 frames of fire empty no stock";
  // At 60 fps a shot comes every fifth frame: 24 in the last two seconds.
  EXPECT_EQ(TextOf("Measured"), "实测 12.0 发/秒");
  FiringRange& range = *FiringRange::Instance();
  // At 7 to 9 damage and 12 shots a second the full figure lies between 84 and 108. Half the lower
  // one, 42, leaves room for shots that miss.
  EXPECT_GT(range.DamagePerSecond(), 12.0 * 7 * 0.5) << "most of the 12 shots a second, 7 to 9 each, hit";
  EXPECT_LE(range.DamagePerSecond(), 12.0 * 9);
  EXPECT_EQ(TextOf("DamagePerSecond"), "每秒伤害 " + std::to_string(std::llround(range.DamagePerSecond())));
  game.session->input().SetVirtualButton("Shoot", false);
  // The 120 frames are two seconds, enough for the last shot to drop out of the measured span.
  game.Step(120);
  EXPECT_EQ(TextOf("Measured"), "实测 0.0 发/秒") << "two seconds after the last shot";
  EXPECT_EQ(TextOf("DamagePerSecond"), "每秒伤害 0");
}

TEST_F(FiringRangeTest, BackFromTheRangeTheShopOpensOnTheTriedCardAndTheSoldierHasHisOwnGunsAgain) {
  OpenMenu();
  // The way from a locked card of the gun choice: the map, a level, the gun choice, the shop.
  MainMenuHomeScene& home = *MainMenuHomeScene::Instance();
  home.OpenMap(true);
  game.Step(2);
  home.ShowChooseWeapon(true);
  home.OpenShop(true);
  // Calls the button's action directly. The scene changes some frames later, hence the wait that
  // follows.
  game.Find("Card SMG")->GetComponentInChildren<TryGunButton>()->Try();
  ASSERT_TRUE(StepUntil("Range"));
  game.Step(30);
  EXPECT_EQ(Soldier().gunTypeID->gunID, "SMG");

  FiringRange::Instance()->Back();
  ASSERT_TRUE(StepUntil("Menu"));
  // Gives the newly loaded menu a frame to start and lay out its panels.
  game.Step();
  EXPECT_TRUE(game.Find("Shop")->activeSelf());
  EXPECT_TRUE(game.Find("MapUI")->activeSelf() && game.Find("GunChoice")->activeSelf())
      << "under the shop as they were";
  EXPECT_FALSE(game.Find("Settings")->activeSelf());
  EXPECT_TRUE(game.Find("UpgradePanel")->activeSelf()) << "the tab that holds the card";
  EXPECT_FALSE(game.Find("CoinsPanel")->activeSelf());
  // Every card of the tab is compared, so a second lit card fails just as an unlit SMG does.
  for (TryGunButton* card : game.Find("UpgradePanel")->GetComponentsInChildren<TryGunButton>(true))
    EXPECT_EQ(card->highlight->activeSelf(), card->gunID->gunID == "SMG") << card->gunID->gunID;
  ASSERT_EQ(GunManager::Instance()->listGunPicked.size(), 1u);
  EXPECT_EQ(GunManager::Instance()->listGunPicked[0]->gunID, "Pistol") << "a fresh install's carried gun";

  // Found again in the menu as loaded now; a card from before the range belonged to the earlier
  // scene.
  TryGunButton& tried = *game.Find("Card SMG")->GetComponentInChildren<TryGunButton>();
  game.Step(180);
  EXPECT_FALSE(tried.highlight->activeSelf()) << "the card is lit for a moment only";
  // Lit again and the shop closed and reopened with no frame between, so the highlight cannot have
  // run out by time. Closing the shop has to end it.
  tried.Highlight();
  // The menu has been loaded anew since home was taken, so the instance is asked for again.
  MainMenuHomeScene::Instance()->OpenShop(false);
  MainMenuHomeScene::Instance()->OpenShop(true);
  EXPECT_FALSE(tried.highlight->activeSelf()) << "nor does it stay lit in a shop closed meanwhile";
  // The return to the tried card happens once: a further load of the menu leaves the shop closed.
  game.Load("Menu");
  game.Step();
  EXPECT_FALSE(game.Find("Shop")->activeSelf()) << "the next visit opens on the start panel";
}

TEST_F(FiringRangeTest, AGunNotInTheCatalogueIsNamedOnceAndTheSoldierKeepsHisOwn) {
  engine::LogCapture log;
  OpenRange("Bazooka", "火箭筒");
  // Exactly one error, so the unknown gun is reported a single time and nothing else goes wrong
  // with the range.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("'Bazooka' is not in the catalogue"));
  EXPECT_EQ(Soldier().gunTypeID->gunID, "Pistol");
  EXPECT_EQ(TextOf("Name"), "Pistol") << "the board names the gun in hand, not the one asked for";
}

}  // namespace
}  // namespace evacgame
