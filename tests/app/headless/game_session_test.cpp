/*
 * Drives a GameSession without a window through small input scripts and checks what the game saw
 * and what the state dump tells of it. Open starts a session on the test content, with Probe
 * registered as the component that makes input, random numbers and calls visible. Play then parses
 * a script, checks its names and, frame by frame, hands over the events before it steps the
 * engine. Static calls such as GameObject::Find or PlayerPrefs::SetInt reach the open session, so
 * a test opens one before it uses them.
 */
#include "app/session/game_session.h"

#include <gtest/gtest.h>

#include "app/automation/input_script.h"
#include "app/automation/script_player.h"
#include "app/automation/state_dump.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/screen.h"
#include "platform/time/random.h"
#include "platform/time/time.h"
#include "support/screen_requests.h"

namespace evacapp {
namespace {

using nlohmann::json;

// Walks by the horizontal axis, jitters by the seeded stream, counts the hits it is called with.
class Probe : public engine::Behaviour {
 public:
  float speed = 1.0f;
  int hits = 0;
  float jitter = 0.0f;
  engine::Ref<engine::GameObject> partner;

  // These names are the keys under "fields" in the dump. The content sets values through them too:
  // the Runner moves at a speed of 6, not at the default 1.
  void Fields(engine::FieldVisitor& v) override {
    v("speed", speed);
    v("hits", hits);
    v("jitter", jitter);
    v("partner", partner);
  }
  void Update() override {
    float axis = engine::InputSystem::Current().GetAxis("Horizontal");
    transform()->Translate({axis * speed * engine::Time::deltaTime(), 0.0f, 0.0f});
    // A draw in every frame carries the seeded stream into the dump, so two seeds give two
    // different dumps even when the input is the same.
    jitter = engine::Random::Range(0.0f, 1.0f);
  }
  // Adds up instead of overwriting, so a call delivered twice would show as a wrong total.
  void Hit(int count) { hits += count; }
};

// Made only by code, never named to the content, as the SDK facade is.
class CodeOnly : public engine::Behaviour {};

class SessionTest : public ::testing::Test {
 protected:
  std::unique_ptr<GameSession> Open(std::uint64_t seed = 7) {
    auto session =
        std::make_unique<GameSession>(SessionSettings{EVAC_SOURCE_DIR "/tests/data/headless", seed, {}},
                                      SessionBackends{std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}});
    // Registered before Start, because the scene's objects name Probe and the type has to be known
    // when they are loaded.
    session->content().registry().Register<Probe>("Probe").Method("Hit", &Probe::Hit);
    std::string error;
    EXPECT_TRUE(session->Start("", error)) << error;
    return session;
  }

  // Runs frames of a script; the error of the first failing step, or "".
  std::string Play(GameSession& session, const std::string& text, int frames) {
    std::string error;
    // A script can fail at three points, in this order: when it is parsed, when its names are
    // checked before the first frame, and when an event comes due. Each failure ends the run with
    // its message.
    std::optional<InputScript> script = InputScript::Parse(text, error);
    if (!script) return error;
    ScriptPlayer player(*script, session, log);
    if (!player.Check(error)) return error;
    // Frames count from 1 in each Play, whatever the engine has already run, so a second script on
    // the same session starts at its own frame 1.
    for (int frame = 1; frame <= frames; ++frame) {
      // Before the step, so that an event is in force during the whole of the frame it names.
      if (!player.BeforeFrame(frame, error)) return error;
      session.engine().Step(1.0f / 60.0f);
    }
    return "";
  }

  // A member of the fixture, so it outlives the sessions, which are locals of the tests, and also
  // catches what they log while closing.
  engine::LogCapture log;
};

TEST_F(SessionTest, ScriptedInputTakesEffectFromTheStartOfItsFrame) {
  auto session = Open();
  // The event waits for frame 3 and only two frames run, so the Runner must not have moved. The
  // script after it acts on its first frame: 6 units a second for 1/60 s is 0.1.
  ASSERT_EQ(Play(*session, "{\"frame\": 3, \"axis\": \"Horizontal\", \"value\": 1}\n", 2), "");
  engine::GameObject* runner = engine::GameObject::Find("Runner");
  EXPECT_FLOAT_EQ(runner->transform()->position().x, 0.0f);
  ASSERT_EQ(Play(*session, "{\"frame\": 1, \"axis\": \"Horizontal\", \"value\": 1}\n", 1), "");
  EXPECT_NEAR(runner->transform()->position().x, 6.0f / 60.0f, 1e-5f);
}

TEST_F(SessionTest, CallsReachTheFirstActiveComponentOrTheNamedObject) {
  auto session = Open();
  // The first call names no object and goes to the first active Probe, the Runner's. Spare is
  // inactive, and is reached only because the last call names it.
  ASSERT_EQ(Play(*session,
                 "{\"frame\": 1, \"call\": \"Probe.Hit\", \"arg\": 2}\n"
                 "{\"frame\": 1, \"call\": \"Probe.Hit\", \"object\": \"Named\", \"arg\": 5}\n"
                 "{\"frame\": 2, \"call\": \"Probe.Hit\", \"object\": \"Spare\", \"arg\": 1}\n",
                 2),
            "");
  auto hitsOf = [&](const char* name) {
    // Goes through the world's own list, which also holds inactive objects such as Spare.
    for (const auto& object : session->engine().world().objects()) {
      Probe* probe = object->GetComponent<Probe>();
      if (object->name() == name && probe) return probe->hits;
    }
    // No Probe of that name: -1 cannot be mistaken for a count of hits.
    return -1;
  };
  EXPECT_EQ(hitsOf("Runner"), 2);
  EXPECT_EQ(hitsOf("Named"), 5);
  EXPECT_EQ(hitsOf("Spare"), 1);
}

TEST_F(SessionTest, UnknownNamesAreErrorsOfTheirLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"{\"frame\": 1, \"axis\": \"Sideways\", \"value\": 1}", "input line 1: unknown axis \"Sideways\""},
      {"{\"frame\": 1, \"button\": \"Jump\", \"state\": \"down\"}", "input line 1: unknown button \"Jump\""},
      {"{\"frame\": 1, \"call\": \"Nobody.Hit\"}", "input line 1: unknown component type \"Nobody\""},
      {"{\"frame\": 1, \"call\": \"Probe.Fly\"}", "input line 1: unknown handler \"Probe.Fly\""},
      {"{\"frame\": 1, \"call\": \"Probe.Hit\", \"object\": \"Ghost\"}", "input line 1: no object named \"Ghost\""},
      {"{\"frame\": 1, \"call\": \"Probe.Hit\", \"object\": \"Holder\"}", "input line 1: no Probe on \"Holder\""},
  };
  for (const Case& c : cases) {
    // A session for each case, so that nothing an earlier script did can affect the next message.
    auto session = Open();
    EXPECT_EQ(Play(*session, c.script, 1), c.error);
  }
}

TEST_F(SessionTest, DumpListsEveryObjectWithItsFieldsPrefsAndLog) {
  auto session = Open();
  engine::PlayerPrefs::SetInt("Coins", 40);
  engine::PlayerPrefs::SetString("Name", "兵");
  engine::Log::Warning("a line for the dump");
  // CodeOnly is never registered, and the dump must still tell its type by name.
  engine::GameObject::Create("Made")->AddComponent<CodeOnly>();
  ASSERT_EQ(Play(*session, "", 3), "");
  // The log lines are passed in because the capture belongs to the test and not to the session.
  json dump = BuildStateDump(*session, log.Lines());
  EXPECT_EQ(dump["frame"], 3);
  EXPECT_EQ(dump["scene"], "Arena");
  EXPECT_EQ(dump["timeScale"], 1.0);
  // Compares the whole object, so the prefs must hold these two entries and nothing left from
  // elsewhere.
  EXPECT_EQ(dump["prefs"], json({{"Coins", 40}, {"Name", "兵"}}));
  EXPECT_EQ(dump["log"].back(), json({{"level", "warning"}, {"text", "a line for the dump"}}));
  std::vector<std::string> names;
  for (const json& object : dump["objects"]) names.push_back(object["name"]);
  // Scene objects come in the scene's order and the one made in code comes last; the indices 0, 1
  // and 4 below rely on it.
  EXPECT_EQ(names, (std::vector<std::string>{"Runner", "Spare", "Holder", "Named", "Made"}));
  const json& runner = dump["objects"][0];
  EXPECT_EQ(runner["components"][0]["type"], "Probe");
  EXPECT_EQ(dump["objects"][4]["components"][0]["type"], "CodeOnly");
  EXPECT_EQ(runner["components"][0]["fields"]["partner"], "Spare");
  EXPECT_EQ(dump["objects"][1]["active"], false);
}

TEST_F(SessionTest, SameSeedAndInputGiveTheSameDumpAndAnotherSeedDoesNot) {
  // The axis holds -0.75 for frames 2 to 8: seven steps of 0.075 take the Runner to about -0.525,
  // where it stays.
  const std::string script =
      "{\"frame\": 2, \"axis\": \"Horizontal\", \"value\": -0.75}\n"
      "{\"frame\": 9, \"axis\": \"Horizontal\", \"value\": 0}\n";
  auto run = [&](std::uint64_t seed) {
    auto session = Open(seed);
    EXPECT_EQ(Play(*session, script, 20), "");
    // Dumps without log lines, so the comparison rests on the state of the session alone.
    return BuildStateDump(*session, {}).dump();
  };
  std::string first = run(7);
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

TEST_F(SessionTest, TheAppsScreenTakesTheGamesRequestsWhileTheSessionLives) {
  auto screen = std::make_unique<engine::test_support::ScreenRequests>();
  // Moving the pointer into the session does not move the object, so this reference stays good,
  // but only until the session is destroyed; it is read inside the block alone.
  const auto& asked = screen->asked;
  {
    GameSession session(
        SessionSettings{EVAC_SOURCE_DIR "/tests/data/headless", 1, {}},
        SessionBackends{std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}, std::move(screen)});
    engine::Screen::RequestFullScreen(800, 600);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{800, 600}}));
  }
  // The backend went with its session; a request now must not reach it.
  engine::Screen::RequestFullScreen(640, 480);
}

}  // namespace
}  // namespace evacapp
