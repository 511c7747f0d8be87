// The enemies' animation sets played by the game's animator: what each kind shows for what
// the enemy code sets. Dead ranks over Frozen, Frozen over Shock, Shock over Stun, those
// over an attack or a flinch, and those over movement; one-shot states go back to Idle.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/anim_test_engine.h"

namespace engine {
namespace {

struct Kind {
  const char* name;
  const char* attack;  // the trigger of its attack
};

struct Case {
  const char* what;
  std::vector<std::pair<const char*, bool>> flags;  // "moving" sets speed to 1
  std::vector<const char*> triggers;                // "attack" is the kind's attack trigger
  float after;                                      // seconds played before looking
  const char* state;
};

TEST(EnemyAnimationSets, ShowTheStateTheEnemyCodeAsksFor) {
  const Kind kinds[] = {{"Grunt", "melee"},   {"Runner", "melee"},     {"Brute", "melee"},
                        {"Bloater", "melee"}, {"Warlord", "melee"},    {"Gunner", "shoot"},
                        {"Hazmat", "throw"},  {"Juggernaut", "melee"}, {"Overlord", "melee"}};
  const Case cases[] = {
      {"standing", {}, {}, 0, "Idle"},
      {"walking", {{"moving", true}}, {}, 0, "Walk"},
      {"running", {{"moving", true}, {"isRunning", true}}, {}, 0, "Run"},
      {"poisoned on the run", {{"moving", true}, {"isRunning", true}, {"isPoisoning", true}}, {}, 0, "Poison"},
      {"poisoned standing still", {{"isPoisoning", true}}, {}, 0, "Idle"},
      {"attacking", {{"moving", true}}, {"attack"}, 0, "Attack"},
      {"after the attack", {}, {"attack"}, 3, "Idle"},
      {"hit", {}, {"hit"}, 0, "Hurt"},
      {"after the flinch", {}, {"hit"}, 3, "Idle"},
      {"rising", {}, {"spawn"}, 0, "Spawn"},
      {"risen", {}, {"spawn"}, 3, "Idle"},
      {"stunned when told to attack", {{"isStunning", true}}, {"attack", "hit"}, 0, "Stun"},
      {"shocked while stunned", {{"isStunning", true}, {"isLighting", true}}, {}, 0, "Shock"},
      {"frozen while shocked", {{"isLighting", true}, {"isFreezing", true}}, {}, 0, "Frozen"},
      {"dead while frozen", {{"isFreezing", true}, {"isDead", true}}, {"hit"}, 0, "Dead"},
      {"dead and lying still", {{"isDead", true}, {"isStunning", true}}, {"spawn"}, 5, "Dead"},
  };
  test::AnimTestEngine t(EVAC_SOURCE_DIR "/content");
  for (const Kind& kind : kinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ", " + c.what);
      LogCapture log;
      Animator* animator = t.Spawn(std::string("Enemies/") + kind.name, kind.name);
      for (const auto& [flag, on] : c.flags) {
        if (std::string(flag) == "moving")
          animator->SetFloat("speed", on ? 1.0f : 0.0f);
        else
          animator->SetBool(flag, on);
      }
      for (const char* name : c.triggers) animator->SetTrigger(std::string(name) == "attack" ? kind.attack : name);
      t.Frames(3 + static_cast<int>(c.after / test::AnimTestEngine::kFrame));
      EXPECT_EQ(std::string(animator->GetCurrentAnimatorStateInfo().name), c.state);
      EXPECT_FALSE(log.Contains("has no parameter", LogLevel::Warning));
      Destroy(animator->gameObject());
    }
  }
}

}  // namespace
}  // namespace engine
