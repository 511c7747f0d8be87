/*
 * Drives scene switches through the static SceneManager calls and checks the running engine after
 * whole frames. Each test starts with a fresh engine, the content-core project loaded and the
 * Start scene live. It asks for a scene, steps frames, then reads the active scene, the objects
 * that can be found by name, the log or the async operation. A request takes effect only when a
 * frame is stepped, so the checks come after Frame(). Trackers attached to scene objects write to
 * one shared journal, which shows the order of hooks across objects.
 */
#include "platform/scene/scene_switcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/test_components.h"
#include "platform/log/log.h"
#include "platform/scene/scene_manager.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Notes its hooks; asks for a scene switch in its first Update when told to.
class Tracker : public Behaviour {
 public:
  Journal* journal = nullptr;
  std::string loadInUpdate;
  void Update() override {
    Note("Update");
    // std::exchange empties the field before the call, so the request is made once even if this
    // object lives on and updates again.
    if (!loadInUpdate.empty()) SceneManager::LoadScene(std::exchange(loadInUpdate, {}));
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal->push_back(name() + "." + hook); }
};

class SceneSwitcherTest : public ::testing::Test {
 protected:
  // A constructor cannot use ASSERT_*, which returns a value-less result from the function, so
  // failures here are recorded with EXPECT_*. LoadNow switches without waiting for a frame.
  SceneSwitcherTest() {
    EXPECT_TRUE(content.LoadProject());
    EXPECT_TRUE(engine.scenes().LoadNow("Start"));
  }
  void Frame() { engine.Step(1.0f / 60.0f); }
  // The object must exist in the current scene, since the result of Find is used unchecked. The
  // journal is set right after AddComponent, before a frame can call Update.
  Tracker* Track(const char* objectName) {
    auto* tracker = GameObject::Find(objectName)->AddComponent<Tracker>();
    tracker->journal = &journal;
    return tracker;
  }
  bool Exists(const char* objectName) const { return GameObject::Find(objectName) != nullptr; }

  // Members are initialised in declaration order, and content's initialiser uses engine, so engine
  // must stay above it.
  Engine engine;
  Content& content = test::AddContent(engine, EVAC_SOURCE_DIR "/tests/data/content-core");
  Journal journal;
};

TEST_F(SceneSwitcherTest, ScenesAreFoundInTheBuildListByNameOrIndex) {
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
  EXPECT_EQ(SceneManager::activeSceneName(), "Start");
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
  struct Case {
    void (*load)();
    const char* name;
    int index;
  };
  // The cases share one engine and run in this order, so each one really changes the scene: Start
  // to Playing, to Menu, and back to Start.
  const Case cases[] = {
      {[] { SceneManager::LoadScene(2); }, "Playing", 2},
      {[] { SceneManager::LoadScene("Menu"); }, "Menu", 1},
      {[] { SceneManager::LoadSceneAsync(0); }, "Start", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.load();
    // Five frames leave room for the asynchronous case, which needs more than one.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(SceneManager::activeSceneName(), c.name);
    EXPECT_EQ(SceneManager::activeSceneIndex(), c.index);
  }
}

TEST_F(SceneSwitcherTest, AnUnknownSceneLogsOneErrorAndTheCurrentSceneStays) {
  struct Case {
    void (*load)();
    const char* mentions;
  };
  // With three scenes the valid indices are 0 to 2, so 3 and -1 are the nearest misses on either
  // side. The asynchronous call still returns an operation for an unknown name, one that is not
  // done.
  const Case cases[] = {
      {[] { SceneManager::LoadScene("Nowhere"); }, "'Nowhere'"},
      {[] { SceneManager::LoadScene(3); }, "index 3"},
      {[] { SceneManager::LoadScene(-1); }, "index -1"},
      {[] { EXPECT_FALSE(SceneManager::LoadSceneAsync("Nowhere")->isDone); }, "'Nowhere'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mentions);
    // Made anew for each case, so the count of one error belongs to that case alone.
    LogCapture capture;
    c.load();
    Frame();
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(c.mentions));
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
    EXPECT_TRUE(Exists("Title"));
  }
}

TEST_F(SceneSwitcherTest, TheSwitchWaitsForTheEndOfTheFrameAndKeepsOnlySurvivors) {
  Track("Title")->loadInUpdate = "Menu";
  // Held as a Ref because the last check asks whether the component still exists, which a plain
  // pointer cannot tell.
  Ref<Tracker> keeper = Track("Keeper");
  DontDestroyOnLoad(GameObject::Find("KeeperChild"));  // keeps the whole tree from its root
  Frame();
  // Title asks for Menu in the very first Update, yet Keeper's Update and both LateUpdates still
  // run before Title is destroyed. Keeper has no OnDestroy entry because it crosses the switch.
  EXPECT_EQ(journal,
            (Journal{"Title.Update", "Keeper.Update", "Title.LateUpdate", "Keeper.LateUpdate", "Title.OnDestroy"}));
  EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
  EXPECT_TRUE(Exists("MenuRoot"));
  EXPECT_TRUE(Exists("Keeper"));
  EXPECT_TRUE(Exists("KeeperChild"));
  EXPECT_FALSE(Exists("Title"));
  EXPECT_FALSE(Exists("Logo"));

  // DontDestroyOnLoad is not called again: the one call has to cover this switch too.
  SceneManager::LoadScene("Start");
  Frame();
  EXPECT_FALSE(Exists("MenuRoot"));
  EXPECT_TRUE(keeper) << "a survivor outlasts every later switch";
}

// Makes an object as it is switched off, as an effect taken from the pool would be.
class Spawner : public Behaviour {
 public:
  bool endless = false;  // what it makes makes another in turn
  void OnDisable() override {
    GameObject* made = GameObject::Create("Made");
    if (endless) made->AddComponent<Spawner>()->endless = true;
  }
};

TEST_F(SceneSwitcherTest, ObjectsMadeByHooksOfTheSceneBeingLeftGoWithIt) {
  for (bool endless : {false, true}) {
    SCOPED_TRACE(endless ? "endless" : "once");
    LogCapture capture;
    // The first round ends in Menu, so the second has to go back to Start to find Title again.
    engine.scenes().LoadNow("Start");
    GameObject::Find("Title")->AddComponent<Spawner>()->endless = endless;
    SceneManager::LoadScene("Menu");
    Frame();
    EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
    EXPECT_FALSE(Exists("Title"));
    // A maker without end is cut off with a warning instead of hanging the switch.
    EXPECT_EQ(Exists("Made"), endless);
    EXPECT_EQ(capture.Count(LogLevel::Warning), endless ? 1u : 0u);
  }
}

TEST_F(SceneSwitcherTest, AsyncProgressRisesHoldsAtNineTenthsUntilActivationIsAllowedAndIsDoneAtTheSwitch) {
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("Menu");
  op->allowSceneActivation = false;
  float last = op->progress;
  while (op->progress < SceneSwitcher::kProgressHold) {
    Frame();
    // ASSERT leaves the test when progress stalls, which also keeps this loop from running
    // forever.
    ASSERT_GT(op->progress, last) << "progress rises every frame until the hold";
    last = op->progress;
  }
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::activeSceneName(), "Start");

  op->allowSceneActivation = true;
  Frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
  EXPECT_TRUE(Exists("MenuRoot"));
}

TEST_F(SceneSwitcherTest, AnAllowedAsyncLoadIsDoneExactlyWhenTheSceneSwitches) {
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(1);
  int frames = 0;
  // The limit of 20 frames turns a load that never finishes into a failed check instead of a hang.
  while (!op->isDone && frames < 20) {
    // Checked before each step while isDone is false, so a switch that came ahead of isDone would
    // be caught here.
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
    Frame();
    ++frames;
  }
  EXPECT_TRUE(op->isDone);
  EXPECT_GT(frames, 1) << "an asynchronous load takes more than one frame";
  EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
}

}  // namespace
}  // namespace engine
