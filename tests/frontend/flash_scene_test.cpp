// The splash in a game session at 1/60 s over a small start scene that loads "Next", with a
// pretend Android host; then the real start scene run by the headless app into the level.
#include "frontend/flash_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/session/game_session.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_switcher.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "sdk/sdk_fixture.h"
#include "support/app_process.h"
#include "support/dump_reading.h"
#include "support/scene_lookup.h"
#include "support/scratch_dir.h"

namespace evacgame {
namespace {

using Shown = std::pair<float, std::string>;

// Writes down each new look of the loading bar and label, late in the frame (after the
// routines), so the look of the frame that switches scene is seen too.
class LoadingLog : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> bar;
  engine::Ref<engine::Text> percent;
  // Borrowed from the test and used without a null check, so it must be set before the next frame
  // runs.
  std::vector<Shown>* seen = nullptr;

  void LateUpdate() override {
    // Bar and label are compared as a pair, so frames that look the same collapse into one entry
    // and a change in either one starts a new entry.
    Shown now{bar->value(), percent->text()};
    if (seen->empty() || seen->back() != now) seen->push_back(now);
  }
};

class FlashSceneTest : public Tarn::testing::SdkTest {
 protected:
  void SetUp() override {
    std::string error;
    // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on to
    // use a null flash.
    ASSERT_TRUE(session.Start("Splash", error)) << error;
    flash = Find("Splash")->GetComponent<FlashScene>();
  }

  engine::GameObject* Find(const char* name) {
    return engine::test_support::FindObject(session.engine().world(), name);
  }
  void Step() { session.engine().Step(1.0f / 60.0f); }
  // Steps until that much game time has passed since the session began.
  void StepTo(float seconds) {
    while (engine::Time::time() < seconds) Step();
  }
  float Notice() { return Find("Notice")->GetComponent<engine::CanvasGroup>()->alpha; }
  bool PanelShown() { return Find("Loading")->activeSelf(); }
  long Logins() { return Fake().Count("Login"); }
  // True while a scene load has been asked for but not yet carried out; the active scene is still
  // the old one then.
  bool LoadAsked() { return session.engine().scenes().hasPending(); }

  // Declared before the session so that it is already capturing when the session is built and
  // started, and outlives it.
  engine::LogCapture log;
  evacapp::GameSession session{{EVAC_SOURCE_DIR "/tests/data/flash", 1, {}},
                               {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}}};
  FlashScene* flash = nullptr;
};

// The timeline checked here: the notice is full until about 1.5 s, half faded at 2.0 s and gone at
// 2.5 s, when the panel appears; the load is asked for 2 s later, at 4.5 s. StepTo can overshoot
// by up to one frame, so the checks stand 0.05 s, or three frames, either side of each moment.
TEST_F(FlashSceneTest, LogsInThenFadesTheNoticeShowsThePanelAndLoadsAfterTheDelay) {
  EXPECT_EQ(Logins(), 1);
  EXPECT_FALSE(Fake().loginSuccess);  // nothing waits for the answer
  EXPECT_FALSE(Fake().loginFail);

  StepTo(1.45f);
  EXPECT_GE(Notice(), 1.0f);
  StepTo(2.0f);
  EXPECT_NEAR(Notice(), 0.5f, 0.02f);
  StepTo(2.45f);
  EXPECT_GT(Notice(), 0.0f);
  EXPECT_FALSE(PanelShown());
  StepTo(2.55f);
  EXPECT_LE(Notice(), 0.0f);
  EXPECT_TRUE(PanelShown());
  StepTo(4.45f);
  EXPECT_FALSE(LoadAsked());

  std::vector<Shown> seen;
  // The watcher is added just before the load is due, so its first entry is the untouched bar at
  // 0%.
  auto* watch = engine::GameObject::Create("Watch")->AddComponent<LoadingLog>();
  watch->bar = Find("Bar")->GetComponent<engine::Slider>();
  watch->percent = Find("Percent")->GetComponent<engine::Text>();
  watch->seen = &seen;
  StepTo(4.55f);
  EXPECT_TRUE(LoadAsked());
  // The cap of ten frames makes a load that never ends fail on the scene name below instead of
  // hanging the test.
  for (int frame = 0; frame < 10 && engine::SceneManager::activeSceneName() == "Splash"; ++frame) Step();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Next");
  // The bar moves in thirds and the label drops the fraction: 2/3 shows as 66%, not 67%. The
  // values are compared exactly, so the steps must be computed as these same fractions.
  EXPECT_EQ(seen, (std::vector<Shown>{{0.0f, "0%"}, {1.0f / 3.0f, "33%"}, {2.0f / 3.0f, "66%"}, {1.0f, "100%"}}));
  EXPECT_EQ(Logins(), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(FlashSceneTest, LoginRestartsTheNoticeCountdown) {
  StepTo(2.0f);
  // Called halfway through the fade. Counting again from 2.0 s, the notice is full at once, gone
  // at 2.0 + 2.5 = 4.5 s, and the load comes at 2.0 + 4.5 = 6.5 s; under the old countdown the
  // panel would have been up by 2.55 s.
  flash->Login();
  StepTo(2.1f);
  EXPECT_GE(Notice(), 1.0f);
  StepTo(4.45f);
  EXPECT_GT(Notice(), 0.0f);
  EXPECT_FALSE(PanelShown());
  StepTo(4.55f);
  EXPECT_TRUE(PanelShown());
  StepTo(6.45f);
  EXPECT_FALSE(LoadAsked());
  StepTo(6.55f);
  EXPECT_TRUE(LoadAsked());
}

TEST_F(FlashSceneTest, ASceneMissingFromTheBuildIsReportedOnceAndTheSplashStays) {
  // Changed well before the load is due at 4.5 s. Running on to 6.0 s leaves 1.5 s in which a
  // request repeated every frame would push the error count above one.
  flash->sceneLoad = "Nowhere";
  StepTo(6.0f);
  EXPECT_TRUE(log.Contains("scene: 'Nowhere' is not in the build list"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Splash");
  EXPECT_TRUE(PanelShown());
}

TEST(FlashSceneRun, TheStartSceneLeadsIntoTheHomeMenuKeepingTheSettingsObject) {
  using engine::test_support::ComponentOf;
  using engine::test_support::ObjectNamed;
  using engine::test_support::ReadFile;
  engine::test_support::ScratchDir dir;
  // Frame 200 has to fall after the notice has gone and before the scene switches, because the
  // checks on mid.json want the panel up with the start scene still active. A change to the splash
  // timings may mean moving it.
  engine::test_support::WriteFile(dir / "run.jsonl", "{\"frame\": 200, \"dump\": \"mid.json\"}\n");
  auto run = engine::test_support::RunApp({"--headless", "--frames", "300", "--prefs", ":memory:", "--input",
                                           dir / "run.jsonl", "--dump-state", dir / "end.json"});
  // Fatal, because the dumps parsed below may not exist after a failed run; the app's error output
  // goes into the message.
  ASSERT_EQ(run.exitCode, 0) << run.err;

  nlohmann::json mid = nlohmann::json::parse(ReadFile(dir / "mid.json"));
  EXPECT_EQ(mid["scene"], "Logo");
  const nlohmann::json* panel = ObjectNamed(mid, "Loading");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE((*panel)["active"].get<bool>());
  const nlohmann::json* notice = ObjectNamed(mid, "Notice");
  ASSERT_NE(notice, nullptr);
  const nlohmann::json* group = ComponentOf(mid, "Notice", "CanvasGroup");
  ASSERT_NE(group, nullptr);
  EXPECT_LE((*group)["alpha"].get<float>(), 0.0f);

  nlohmann::json end = nlohmann::json::parse(ReadFile(dir / "end.json"));
  EXPECT_EQ(end["scene"], "Menu");
  EXPECT_NE(ObjectNamed(end, "GameMode"), nullptr);
  // Each error line fails on its own and shows its text, so one run lists them all.
  for (const nlohmann::json& line : end["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

}  // namespace
}  // namespace evacgame
