// The game's soldier template, in the game's own level scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "core/level_wave.h"
#include "platform/anim/animator.h"
#include "platform/content/content.h"
#include "platform/content/json_field_writer.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/render/sprite_sheet.h"
#include "player/player_components.h"
#include "player/player_controller.h"
#include "support/scene_lookup.h"

namespace evacgame {
namespace {

// Each test gets a session of its own with the "Playing" scene loaded, and time passes only when
// Step is called. There are two ways to a soldier: Spawn builds another one from the template,
// while FacingOnly takes the one already standing in the level and clears the waves away.
class SoldierContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<evacapp::GameSession>(
        evacapp::SessionSettings{},
        evacapp::SessionBackends{std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}});
    RegisterPlayerComponents(session->content().registry());
    std::string error;
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use a
    // level that did not start.
    ASSERT_TRUE(session->Start("Playing", error)) << error;
    Step();
  }
  // A frame is a fixed 1/60 s, so frame counts read as game time: 60 frames are one second, 150
  // are 2.5 s.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(1.0f / 60.0f);
  }
  // Returns null if the template or its controller is missing, so callers assert on the result.
  // The check here is an EXPECT because GoogleTest's ASSERT macros return void and cannot stand in
  // a function that returns a value.
  PlayerController* Spawn() {
    auto source = session->content().resources().LoadTemplate("Player/Soldier");
    EXPECT_TRUE(source);
    if (!source) return nullptr;
    engine::GameObject* object = session->content().Instantiate(*source, engine::Vec3{0, -2, 0}, std::nullopt);
    return object ? object->GetComponent<PlayerController>() : nullptr;
  }

  // The level's soldier alone with these enemies (kind, place from him), the level's waves sent away.
  PlayerController* FacingOnly(const std::vector<std::pair<const char*, engine::Vec2>>& foes) {
    // The waves go and the foes are placed before StartGame, with one frame in between, so play
    // begins with just the enemies listed.
    engine::Destroy(LevelWave::Instance()->transform()->Find("Waves")->gameObject());
    auto* soldier =
        engine::test_support::FindObject(session->engine().world(), "Soldier")->GetComponent<PlayerController>();
    const engine::Vec3 at = soldier->transform()->position();
    for (const auto& [kind, offset] : foes) {
      auto source = session->content().resources().LoadTemplate(std::string("Enemies/") + kind);
      EXPECT_TRUE(source) << kind;
      if (source) session->content().Instantiate(*source, at + engine::Vec3(offset.x, offset.y, 0), std::nullopt);
    }
    Step();
    GameManager::Instance()->StartGame();
    return soldier;
  }
  // Reads the current health by having the soldier write out its fields as JSON; references to
  // objects are written as null because only the number matters here. The tests therefore depend
  // on the field being written under the name "currentHealth".
  static float HealthOf(PlayerController& soldier) {
    engine::JsonFieldWriter writer([](engine::Object*) { return nlohmann::json(); });
    soldier.Fields(writer);
    return writer.Take()["currentHealth"].get<float>();
  }
  static bool Lost() { return GameManager::Instance()->State == GameState::GameOver; }

  std::unique_ptr<evacapp::GameSession> session;
};

TEST_F(SoldierContentTest, TheTemplateIsAPlayerWhoseMuzzleIsTheSheetsPointOfTheGunInHand) {
  // The capture opens before Spawn so that errors logged while the template is loaded and built
  // count as well.
  engine::LogCapture log;
  PlayerController* soldier = Spawn();
  ASSERT_NE(soldier, nullptr);
  engine::GameObject* object = soldier->gameObject();
  EXPECT_EQ(object->layer(), session->content().NameToLayer("Player"));
  ASSERT_NE(object->GetComponent<engine::BoxCollider2D>(), nullptr);
  ASSERT_NE(object->GetComponent<engine::Rigidbody2D>(), nullptr);
  EXPECT_EQ(object->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
  auto* helper = object->GetComponent<PlayerSpineHelper>();
  auto* animator = object->GetComponent<engine::Animator>();
  ASSERT_NE(helper, nullptr);
  ASSERT_NE(animator, nullptr);
  const auto sheet = session->content().resources().Load<engine::SpriteSheet>("Sprites/Soldier");
  ASSERT_NE(sheet, nullptr);
  for (const char* kind : {"Pistol", "Rifle", "Shotgun", "Heavy"}) {
    SCOPED_TRACE(kind);
    engine::AssetRef<engine::AnimationSet> set;
    ASSERT_TRUE(set.Resolve(session->content().resources(), std::string("Animations/Soldier") + kind));
    animator->SetAnimationSet(set);
    const engine::Vec2 expected = sheet->points.at(std::string("Muzzle_") + kind);
    // No frame passes between the change of set and this call, so the helper has to follow the
    // animator's present set at once and may not keep a point from the gun before.
    const engine::Vec2 muzzle = helper->GetFireWorldPoint();
    EXPECT_NEAR(muzzle.x, expected.x, 1e-5f);
    // The sheet gives the point relative to the soldier, who was spawned at (0, -2, 0). A point at
    // (0.5, 1) would thus be expected at (0.5, -1) in the world.
    EXPECT_NEAR(muzzle.y, -2 + expected.y, 1e-5f);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Changing weapon swaps the whole animation set under the same controller code, so each set has to
// know the same names. A negative index means the name was not found.
TEST_F(SoldierContentTest, EverySetOfTheSoldierTakesEveryParameterTheSoldierSets) {
  engine::LogCapture log;
  for (const char* path : {"Animations/SoldierPistol", "Animations/SoldierRifle", "Animations/SoldierShotgun",
                           "Animations/SoldierHeavy", "Animations/SoldierMelee"}) {
    SCOPED_TRACE(path);
    engine::AssetRef<engine::AnimationSet> set;
    ASSERT_TRUE(set.Resolve(session->content().resources(), path));
    for (const char* parameter : {"speed", "hurt", "dead", "melee-attack", "swap-gun", "shoot", "reload", "reloading",
                                  "isReloadPerShootNeeded"}) {
      EXPECT_GE(set->FindParameter(parameter), 0) << parameter;
    }
    // "Shoot" is not among these states, which the melee set is checked for too; the next test
    // looks it up in the four gun sets.
    for (const char* state : {"Idle", "Walk", "Hurt", "Dead", "Swap", "Reload"}) EXPECT_GE(set->FindState(state), 0);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Frame names carry the gun they are drawn with ("Idle_Pistol_2"). A set holds its own gun in
// every pose but the swap's first frames, whose hands are empty, and the lying-dead frames,
// where the gun is under him; it never shows another kind's gun.
TEST_F(SoldierContentTest, EveryGunSetShowsItsOwnGunInEveryPose) {
  // Says which frames must name the set's own gun. AtTheEnd demands it of the last frame alone and
  // AtTheStart of the first alone: in a Swap of five frames only index 4 must show the gun, and
  // frames 0 to 3 may be empty-handed.
  enum class InHand { Throughout, AtTheEnd, AtTheStart };
  const std::pair<const char*, InHand> states[] = {{"Idle", InHand::Throughout},  {"Walk", InHand::Throughout},
                                                   {"Shoot", InHand::Throughout}, {"Reload", InHand::Throughout},
                                                   {"Hurt", InHand::Throughout},  {"Swap", InHand::AtTheEnd},
                                                   {"Dead", InHand::AtTheStart}};
  const std::string kinds[] = {"Pistol", "Rifle", "Shotgun", "Heavy"};
  for (const std::string& kind : kinds) {
    engine::AssetRef<engine::AnimationSet> set;
    ASSERT_TRUE(set.Resolve(session->content().resources(), "Animations/Soldier" + kind));
    for (const auto& [state, inHand] : states) {
      SCOPED_TRACE(kind + " " + state);
      const engine::AnimationSet::Clip* clip = set->ClipOf(set->FindState(state));
      ASSERT_NE(clip, nullptr);
      // An empty clip would pass unnoticed, since the loop below would then check nothing.
      ASSERT_FALSE(clip->frames.empty());
      for (size_t i = 0; i < clip->frames.size(); ++i) {
        const std::string& frame = clip->frames[i].path();
        const bool held = inHand == InHand::Throughout ||
                          (inHand == InHand::AtTheEnd && i + 1 == clip->frames.size()) ||
                          (inHand == InHand::AtTheStart && i == 0);
        if (held) {
          EXPECT_NE(frame.find("_" + kind + "_"), std::string::npos) << frame;
        }
        // Runs for frames without a required gun too, so an empty-handed frame still fails if it
        // names another kind.
        for (const std::string& other : kinds) {
          if (other != kind) {
            EXPECT_EQ(frame.find("_" + other + "_"), std::string::npos) << frame;
          }
        }
      }
    }
  }
}

TEST_F(SoldierContentTest, WalksShootsStrikesAndDiesWithoutAContentComplaint) {
  engine::LogCapture log;
  PlayerController* soldier = Spawn();
  ASSERT_NE(soldier, nullptr);
  Step();
  GameManager::Instance()->StartGame();
  engine::InputSystem& input = session->input();
  input.SetVirtualAxis("Horizontal", -1);
  input.SetVirtualButton("Shoot", true);
  Step(30);
  input.SetVirtualButton("Shoot", false);
  input.SetVirtualAxis("Horizontal", 0);
  // The first Melee press takes the weapon in hand and the second strikes with it. Each button is
  // down for one frame and up for 70, which gives every action about 1.18 s to play out before the
  // next.
  for (const char* button : {"Melee", "Melee", "Shoot"}) {
    input.SetVirtualButton(button, true);
    Step();
    input.SetVirtualButton(button, false);
    Step(70);
  }
  soldier->ReloadGun();
  Step(150);
  soldier->TakeDamage(1, {}, {}, nullptr);
  // This hit equals full health, so after the one before it exceeds what is left and kills
  // whatever health the template sets.
  soldier->TakeDamage(static_cast<float>(soldier->health), {}, {}, nullptr);
  Step(60);
  EXPECT_EQ(soldier->anim->GetCurrentAnimatorStateInfo().name, "Dead");
  // Stricter than the error counts in the tests above: a warning fails here as well.
  for (const engine::LogLine& line : log.Lines()) {
    // Tests run without the baked art, whose sheets then show placeholders.
    if (line.text.starts_with("render: image")) continue;
    EXPECT_EQ(line.level, engine::LogLevel::Log) << line.text;
  }
}

// The soldier's health against the enemies' strikes: an unhurt soldier takes a handful of the
// Brute's hammer blows before he falls, and a crowd of Grunts and Runners brings him down in
// seconds.
TEST_F(SoldierContentTest, AnUnhurtSoldierSurvivesAHandfulOfBruteStrikes) {
  PlayerController* soldier = FacingOnly({{"Brute", {2.0f, 0.0f}}});
  ASSERT_NE(soldier, nullptr);
  float health = HealthOf(*soldier);
  EXPECT_EQ(health, static_cast<float>(soldier->health));
  int strikes = 0;
  // The limit of 3600 frames, one minute, ends the loop if the Brute never brings him down; the
  // check on Lost then fails instead of the test hanging.
  for (int frame = 0; frame < 60 * 60 && !Lost(); ++frame) {
    Step();
    // A strike is a frame in which health fell. The killing blow is counted too, because Lost is
    // looked at only after this comparison.
    if (HealthOf(*soldier) < health) {
      ++strikes;
      health = HealthOf(*soldier);
    }
  }
  EXPECT_TRUE(Lost());
  EXPECT_GE(strikes, 5) << "he stands four blows and falls to the fifth at the earliest";
  // If all blows were alike, five to seven of them would mean that each takes at least a seventh
  // and less than a quarter of full health.
  EXPECT_LE(strikes, 7);
}

TEST_F(SoldierContentTest, ACrowdBringsTheSoldierDownInSeconds) {
  // Three foes stand on each side, the Runners farther out than the Grunts. The soldier gets no
  // input, so he neither flees nor fires back on command.
  PlayerController* soldier = FacingOnly({{"Grunt", {1.8f, 0.3f}},
                                          {"Grunt", {2.2f, -0.3f}},
                                          {"Grunt", {-1.8f, 0.2f}},
                                          {"Grunt", {-2.2f, -0.2f}},
                                          {"Runner", {3.0f, 0.1f}},
                                          {"Runner", {-3.0f, -0.1f}}});
  ASSERT_NE(soldier, nullptr);
  Step(60 * 3);
  EXPECT_FALSE(Lost()) << "not at the first blows";
  // Up to 12 s more after the first 3, so the loss has to come between 3 and 15 seconds into play.
  for (int frame = 0; frame < 60 * 12 && !Lost(); ++frame) Step();
  EXPECT_TRUE(Lost()) << "health left: " << HealthOf(*soldier);
}

}  // namespace
}  // namespace evacgame
