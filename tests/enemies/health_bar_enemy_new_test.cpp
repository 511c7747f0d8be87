/*
 * Checks the health bar that floats over an enemy: when it shows and fades, how far it is filled,
 * how it follows its owner, and what happens when its template is unusable. The main fixture
 * starts a session, registers the bar's components and ties one bar to an owner; tests then report
 * health with UpdateValue and step frames of 1/60 s. Time scale and frame count together decide
 * the fade, so the phases of that test depend on the ones before them. A second fixture swaps the
 * content directory and makes no bar during set-up.
 */
#include "enemies/health_bar_enemy_new.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "app/session/game_session.h"
#include "enemies/health_bar_components.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/time/time.h"

namespace evacgame {
namespace {

// Walks right every frame, as an enemy does in its own frame hook.
class Walker : public engine::Behaviour {
 public:
  // The step is per frame and not per second, so three frames move the owner exactly 0.15.
  void Update() override { transform()->Translate({0.05f, 0, 0}); }
};

// A bar made from the game's "HealthBar" template, following an owner standing at (2, -1).
class HealthBarEnemyNewTest : public ::testing::Test {
 protected:
  explicit HealthBarEnemyNewTest(std::string contentDir = {})
      : session({std::move(contentDir), 0, {}}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}}) {
    // Must come before any bar is made, because the template's components are created through this
    // registry.
    RegisterHealthBarComponents(session.content().registry());
  }
  void SetUp() override {
    owner = engine::GameObject::Create("Grunt");
    owner->transform()->SetPosition({2, -1, 0});
    bar = HealthBarEnemyNew::Create();
    ASSERT_NE(bar, nullptr);
    bar->Init(owner->transform(), kOffset);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session.engine().Step(1.0f / 60.0f);
  }
  float Fill() const { return bar->healthBar->localScale().x; }

  // An owner at (2, -1) puts the bar at (2, 0.2).
  static constexpr engine::Vec3 kOffset{0, 1.2f, 0};
  // Declared before the session, so it is built first and destroyed last and also catches what the
  // session logs while starting.
  engine::LogCapture log;
  evacapp::GameSession session;
  engine::GameObject* owner = nullptr;
  HealthBarEnemyNew* bar = nullptr;
};

TEST_F(HealthBarEnemyNewTest, TheBarShowsAfterEachChangeThenFadesInGameTimeAndZeroEndsIt) {
  struct Phase {
    const char* what;
    std::optional<float> value;  // reported before the frames run
    int frames;
    float timeScale;
    float alpha;  // of both renderers, whose authored colours are opaque
    float fill;
    bool active;
  };
  // showTime 1 s and hideSpeed 0.5 s, as the template has them.
  const Phase phases[] = {
      {"hidden until the first change", {}, 5, 1, 0, 1, true},
      {"shown at once by a change", 0.75f, 0, 1, 1, 0.75f, true},
      {"still shown half way", {}, 30, 1, 1, 0.75f, true},
      {"a second change counts showTime afresh", 0.6f, 58, 1, 1, 0.6f, true},
      {"a pause holds it shown", {}, 300, 0, 1, 0.6f, true},
      {"fading once showTime has passed", {}, 17, 1, 0.5f, 0.6f, true},
      {"a pause holds the fade", {}, 120, 0, 0.5f, 0.6f, true},
      {"a change during the fade stops it at full colour", 0.5f, 1, 1, 1, 0.5f, true},
      {"shown again for showTime", {}, 58, 1, 1, 0.5f, true},
      {"hidden once the fade is over", {}, 40, 1, 0, 0.5f, true},
      {"zero switches it off", 0.0f, 0, 1, 1, 0, false},
      {"a later change leaves it off", 0.8f, 90, 1, 1, 0, false},
  };
  // The rows share one bar and add up. After the change to 0.6, 58 frames give 0.97 s, still
  // within showTime; the 300 paused frames add nothing; 17 more make 75 frames or 1.25 s, which is
  // 0.25 s into a fade of 0.5 s, hence alpha 0.5.
  for (const Phase& s : phases) {
    if (s.value) bar->UpdateValue(*s.value);
    engine::Time::SetTimeScale(s.timeScale);
    Step(s.frames);
    // One frame of fading changes alpha by about 0.033, so the tolerance forgives one frame but
    // not two. The zero phase expects 1 although the bar had faded out: the report restores the
    // colour as well as switching the bar off.
    EXPECT_NEAR(bar->backgroundImage->color.a, s.alpha, 0.05f) << s.what;
    EXPECT_NEAR(bar->barImage->color.a, s.alpha, 0.05f) << s.what;
    EXPECT_EQ(bar->barImage->color.r, 1.0f) << s.what << ": the authored colour is kept";
    EXPECT_FLOAT_EQ(Fill(), s.fill) << s.what;
    EXPECT_EQ(bar->gameObject()->activeSelf(), s.active) << s.what;
  }
}

TEST_F(HealthBarEnemyNewTest, TheFillIsTheFractionAndNothingBelowZero) {
  struct Case {
    float value;
    float fill;
    bool active;
  };
  // NaN must end the bar as zero does. It fails every ordered comparison, so a plain test for
  // values below zero would let it through to the scale.
  const Case cases[] = {{1, 1, true},  {0.5f, 0.5f, true}, {0.125f, 0.125f, true},
                        {0, 0, false}, {-0.3f, 0, false},  {std::numeric_limits<float>::quiet_NaN(), 0, false}};
  for (const Case& c : cases) {
    // A zero switches a bar off for good, so no row can reuse another's. These bars have no owner,
    // and UpdateValue has to work without Init.
    HealthBarEnemyNew* fresh = HealthBarEnemyNew::Create();
    fresh->UpdateValue(c.value);
    Step();
    EXPECT_FLOAT_EQ(fresh->healthBar->localScale().x, c.fill) << "value " << c.value;
    EXPECT_FLOAT_EQ(fresh->healthBar->localScale().y, 1.0f) << "value " << c.value;
    EXPECT_EQ(fresh->gameObject()->activeSelf(), c.active) << "value " << c.value;
  }
}

TEST_F(HealthBarEnemyNewTest, TheBarFollowsItsOwnerInTheSameFrameAndOutlivesIt) {
  owner->AddComponent<Walker>();
  for (int frame = 1; frame <= 3; ++frame) {
    Step();
    // Holds only if the bar reads the position after the owner's Update. Read earlier, it would
    // trail by 0.05.
    EXPECT_EQ(bar->transform()->position(), owner->transform()->position() + kOffset) << "frame " << frame;
  }
  EXPECT_NEAR(bar->transform()->position().x, 2.15f, 1e-5f);

  owner->SetActive(false);
  owner->transform()->SetPosition({-3, 0, 0});
  Step();
  EXPECT_EQ(bar->transform()->position(), (engine::Vec3{-3, 1.2f, 0})) << "a dead owner is only switched off";

  engine::Destroy(owner);
  // With the owner gone the bar has nothing to read, and it must keep its last place rather than
  // jump to the bare offset.
  Step(2);
  EXPECT_EQ(bar->transform()->position(), (engine::Vec3{-3, 1.2f, 0}));
  bar->UpdateValue(0.25f);
  EXPECT_FLOAT_EQ(Fill(), 0.25f);
}

// Content whose "HealthBar" is missing, or is an object without the bar.
class HealthBarContentTest : public HealthBarEnemyNewTest, public ::testing::WithParamInterface<const char*> {
 protected:
  HealthBarContentTest() : HealthBarEnemyNewTest(EVAC_SOURCE_DIR "/tests/data/texts/" + std::string(GetParam())) {}
  // Left empty because the base version asserts that a bar can be made. The owner and bar pointers
  // therefore stay null in this fixture.
  void SetUp() override {}
};

TEST_P(HealthBarContentTest, MakingABarFromBadContentGivesNoneAndOneLine) {
  EXPECT_EQ(HealthBarEnemyNew::Create(), nullptr);
  // A frame runs before the count, so an error repeated on each frame would be noticed.
  Step();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("HealthBarEnemyNew: "));
  EXPECT_EQ(session.engine().world().Find("HealthBar", true), nullptr) << "nothing is left in the scene";
}

INSTANTIATE_TEST_SUITE_P(Content, HealthBarContentTest, ::testing::Values("missing", "not-a-bar"));

}  // namespace
}  // namespace evacgame
