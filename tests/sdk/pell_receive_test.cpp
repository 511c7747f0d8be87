/*
 * Drives the Android bridge in both directions against a recording host: facade calls must leave
 * as numbered messages, and JSON texts from the host must reach the right handler. A test usually
 * asks for something through the facade, feeds answers with FromHost and then reads the counters,
 * the sent codes and the log. Texts that are broken, repeated or unasked for must not run a
 * handler. Account names and archive contents must stay out of the log.
 */
#include "sdk/pell_receive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bridge_fixture.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "sdk/exit_btn_checker.h"

namespace Tarn::testing {
namespace {

namespace fs = std::filesystem;

// Counts the facade's rewarded-video outcomes for one pending video.
struct VideoOutcome {
  int successes = 0;
  int failures = 0;
};

class PellReceiveTest : public BridgeTest {
 protected:
  // The handlers count into the fixture's member, so results from any later text add up there
  // until the test ends.
  VideoOutcome& ShowVideo() {
    Sdk().ShowVideo(
        "FreeGold", [this] { ++outcome.successes; }, [this] { ++outcome.failures; });
    return outcome;
  }

  VideoOutcome outcome;
};

struct VideoResultCase {
  const char* text;
  int successes;
  int failures;
};

class HostVideoResultTest : public PellReceiveTest, public ::testing::WithParamInterface<VideoResultCase> {};

TEST_P(HostVideoResultTest, EndsInTheFacadesHandlerOnce) {
  ShowVideo();
  // 5 is the code of the video request, so the game has asked before any result arrives.
  EXPECT_EQ(host.Codes(), std::vector<int>{5});
  FromHost(GetParam().text);
  FromHost(GetParam().text);  // a repeated report never pays twice
  EXPECT_EQ(outcome.successes, GetParam().successes);
  EXPECT_EQ(outcome.failures, GetParam().failures);
}

// The type may be a number or a string of digits, and the message pays as "1" or as the integer 1.
// Values such as 1.0 or " 1" are not dropped: they end the video as a failure.
INSTANTIATE_TEST_SUITE_P(Forms, HostVideoResultTest,
                         ::testing::Values(VideoResultCase{R"({"type":"7","msg":"1"})", 1, 0},
                                           VideoResultCase{R"({"type":7,"msg":"1"})", 1, 0},
                                           VideoResultCase{R"({"type":7,"msg":1})", 1, 0},
                                           VideoResultCase{R"({"msg":"1","extra":[1],"type":7})", 1, 0},
                                           VideoResultCase{R"({"type":7,"msg":"0"})", 0, 1},
                                           VideoResultCase{R"({"type":7,"msg":1.0})", 0, 1},
                                           VideoResultCase{R"({"type":7,"msg":" 1"})", 0, 1}));

TEST_F(PellReceiveTest, NoVideoReadySendsNothingAndHearsNothing) {
  // ShowVideo has to respect the host's answer by itself, so a caller that skips HasVideo still
  // sends nothing.
  host.answers["getVideoFlag"] = false;
  EXPECT_FALSE(Sdk().HasVideo());
  ShowVideo();
  EXPECT_TRUE(host.sent.empty());
}

// Every way a host text can be wrong: dropped with at most one line, nothing paid, and the
// video still waiting for its real result.
TEST_F(PellReceiveTest, DropsUntrustedTextsWithAtMostOneLineEach) {
  ShowVideo();
  // Some entries aim at one particular slip. 4294967303 is 2^32 + 7 and would become 7 if cut to
  // 32 bits. The 100000 nested brackets would exhaust a parser that recurses without a limit. The
  // length 21 keeps the zero byte that follows the 20 characters of a good result. Types 99 and -1
  // are well formed but have no meaning here.
  const std::vector<std::string> bad = {
      "",
      "not json",
      R"({"type":7,"msg":"1")",
      R"([7,"1"])",
      R"("{\"type\":7,\"msg\":\"1\"}")",
      R"({"msg":"1"})",
      R"({"type":7})",
      R"({"type":7.0,"msg":"1"})",
      R"({"type":"7a","msg":"1"})",
      R"({"type":" 7","msg":"1"})",
      R"({"type":"+7","msg":"1"})",
      R"({"type":4294967303,"msg":"1"})",
      R"({"type":"4294967303","msg":"1"})",
      R"({"type":-9223372036854775809,"msg":"1"})",
      R"({"type":true,"msg":"1"})",
      R"({"type":null,"msg":"1"})",
      R"({"type":7,"msg":null})",
      R"({"type":7,"msg":true})",
      R"({"type":7,"msg":["1"]})",
      R"({"type":7,"msg":{"code":"1"}})",
      std::string(100000, '[') + std::string(100000, ']'),
      R"({"type":7,"msg":")" + std::string(2 << 20, 'x') + "\"}",
      std::string("{\"type\":7,\"msg\":\"1\"}\0", 21),
      R"({"type":99,"msg":"1"})",
      R"({"type":-1,"msg":"1"})",
  };
  for (const std::string& text : bad) {
    // Clearing before each text makes the limit of one line apply to that text alone.
    log.Clear();
    FromHost(text);
    EXPECT_LE(log.Lines().size(), 1u) << text.substr(0, 60);
  }
  EXPECT_EQ(outcome.successes + outcome.failures, 0);
  FromHost(R"({"type":7,"msg":"1"})");
  EXPECT_EQ(outcome.successes, 1);
}

TEST_F(PellReceiveTest, ExitFromTheHostDoesNothing) {
  ShowVideo();
  log.Clear();
  FromHost(R"({"type":4,"msg":""})");
  EXPECT_TRUE(log.Lines().empty());
  // The request for the video is still the only message sent, so the host's exit is not answered
  // with one of the game's own.
  EXPECT_EQ(host.Codes(), std::vector<int>{5});
  EXPECT_EQ(outcome.successes + outcome.failures, 0);
}

// Every file of a public JSON conformance corpus, through the incoming path with a video
// waiting: none crashes, none logs more than one line, none pays.
TEST_F(PellReceiveTest, JsonConformanceCorpusNeverCrashesOrPays) {
  ShowVideo();
  fs::path corpus = fs::path(EVAC_SOURCE_DIR) / "tests" / "data" / "json-test-suite";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    // Binary mode hands the bytes over unchanged, with no translation of line endings.
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    log.Clear();
    FromHost(text.str());
    EXPECT_LE(log.Lines().size(), 1u) << entry.path().filename();
    ++files;
  }
  // With hardly any files in the directory the checks in the loop would prove nothing, so the
  // count guards against an incomplete corpus.
  EXPECT_GT(files, 300);
  EXPECT_EQ(outcome.successes + outcome.failures, 0);
  EXPECT_EQ(host.Codes(), std::vector<int>{5});
}

// Seeded mutations of a good video result (bytes changed, dropped, doubled): whatever they
// read as, one waiting video pays at most once and no text costs more than one line.
TEST_F(PellReceiveTest, MutatedResultsNeverPayTwice) {
  ShowVideo();
  const std::string good = R"({"type":7,"msg":"1"})";
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(20261225);
  for (int round = 0; round < 3000; ++round) {
    std::string text = good;
    // The limit is drawn anew at each check, so a round makes one to three edits, three being the
    // rarest at 2 in 9.
    for (int edit = 0; edit < 1 + static_cast<int>(random() % 3); ++edit) {
      const size_t at = random() % text.size();
      switch (random() % 3) {
        case 0:
          text[at] = static_cast<char>(random() % 256);
          break;
        case 1:
          text.erase(at, 1);
          break;
        default:
          text.insert(at, 1, text[at]);
          break;
      }
      // An empty text would make the next modulo by its size a division by zero.
      if (text.empty()) text = "{";
    }
    log.Clear();
    FromHost(text);
    EXPECT_LE(log.Lines().size(), 1u) << text;
  }
  // A mutated text may still read as a valid success or failure. Either one uses up the waiting
  // video, so over all 3000 rounds the two counters together reach 1 at most.
  EXPECT_LE(outcome.successes, 1);
  EXPECT_LE(outcome.successes + outcome.failures, 1);
}

TEST_F(PellReceiveTest, LoginSuccessRunsTheHandlerOnceAndKeepsTheAccountOutOfTheLog) {
  int successes = 0;
  int failures = 0;
  Sdk().Login([&] { ++successes; }, [&] { ++failures; });
  EXPECT_EQ(host.sent, (std::vector<std::pair<int, std::string>>{{1, ""}}));
  // Type 0 does not answer the login: the success handler still waits and runs on the type 2 that
  // follows.
  FromHost(R"({"type":0,"msg":""})");
  FromHost(R"({"type":2,"msg":"account-4417-secret"})");
  FromHost(R"({"type":2,"msg":"account-4417-secret"})");  // nobody asked again
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_TRUE(PellReceive::GetInstance().isLogin);
  for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find("4417"), std::string::npos) << line.text;
}

TEST_F(PellReceiveTest, UnaskedLoginSuccessIsDropped) {
  // No Login came before this, so the success must not set the login state and costs one warning.
  FromHost(R"({"type":2,"msg":"someone"})");
  EXPECT_FALSE(PellReceive::GetInstance().isLogin);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

class HostLoginFailureTest : public PellReceiveTest, public ::testing::WithParamInterface<int> {};

// A failed login, a logout and an account switch all answer the host with a logout request.
TEST_P(HostLoginFailureTest, IsFollowedAtOnceByALogoutRequest) {
  int failures = 0;
  Sdk().Login({}, [&] { ++failures; });
  // The login succeeds first, and its failure handler must still be kept after that: the later
  // code 3, 9 or 10 runs it. In the codes sent, 1 is the login request and 23 the logout.
  FromHost(R"({"type":2,"msg":"a"})");
  ASSERT_TRUE(PellReceive::GetInstance().isLogin);
  FromHost(R"({"type":)" + std::to_string(GetParam()) + R"(,"msg":""})");
  EXPECT_EQ(host.Codes(), (std::vector<int>{1, 23}));
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(PellReceive::GetInstance().isLogin);
}

INSTANTIATE_TEST_SUITE_P(Codes, HostLoginFailureTest, ::testing::Values(3, 9, 10));

TEST_F(PellReceiveTest, InitFailureClearsTheLogin) {
  Sdk().Login();
  FromHost(R"({"type":2,"msg":"a"})");
  // Type 1 ends the login like the failures above but sends no logout, so the login request stays
  // the only message.
  FromHost(R"({"type":1,"msg":""})");
  EXPECT_FALSE(PellReceive::GetInstance().isLogin);
  EXPECT_EQ(host.Codes(), std::vector<int>{1});
}

TEST_F(PellReceiveTest, OutgoingMessagesCarryTheirTexts) {
  Sdk().ShowBanner(BannerType::Top);
  Sdk().ShowBanner(BannerType::Bottom);
  Sdk().HideBanner();
  Sdk().ShowInters("胜利");
  Sdk().ShowInters();
  Sdk().ShowBigNative();
  Sdk().HideBigNative();
  Sdk().Exit();
  PellReceive::GetInstance().setGameArchive("2", "abc");
  PellReceive::GetInstance().getGameArchive("2");
  // The answer changes just before the last call, so the two earlier interstitials go out and this
  // one does not.
  host.answers["getIntersFlag"] = false;
  Sdk().ShowInters("失败");  // no interstitial ready: nothing goes out
  // Top goes out as "1" and Bottom as "0". The text given to ShowInters is not passed on, so both
  // calls send an empty message. The archive's slot and data are joined by an underscore into
  // "2_abc".
  EXPECT_EQ(
      host.sent,
      (std::vector<std::pair<int, std::string>>{
          {4, "1"}, {4, "0"}, {14, ""}, {3, ""}, {3, ""}, {19, ""}, {16, ""}, {8, ""}, {25, "2_abc"}, {26, "2"}}));
}

TEST_F(PellReceiveTest, WithoutAHostNothingIsSentAndEveryQuestionAnswersNo) {
  // The host is removed before the facade is first used. A video shown in this state runs neither
  // its success nor its failure handler.
  engine::HostActivity::Install(nullptr);
  EXPECT_FALSE(Sdk().HasVideo());
  EXPECT_FALSE(Sdk().HasInters());
  EXPECT_FALSE(Sdk().HasExit());
  EXPECT_EQ(Sdk().GetChannelName(), ChannelName::UNKNOWN);
  ShowVideo();
  Sdk().Login();
  EXPECT_EQ(outcome.successes + outcome.failures, 0);
}

struct ChannelCase {
  int code;
  bool gameCounsel;
};

class ChannelTest : public PellReceiveTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelTest, IsReportedUnmappedAndDecidesTheCounsel) {
  host.channel = GetParam().code;
  // The host's number comes back as it is, with no table in between, so the cast has to give
  // exactly the code that was set.
  EXPECT_EQ(static_cast<int>(Sdk().GetChannelName()), GetParam().code);
  EXPECT_EQ(Sdk().HasGameCounsel(), GetParam().gameCounsel);
}

INSTANTIATE_TEST_SUITE_P(Codes, ChannelTest,
                         ::testing::Values(ChannelCase{1182, false}, ChannelCase{1005, true}, ChannelCase{2000, true}));

// Records what a data listener hears.
class ArchiveScreen final : public PELLCallBack {
 public:
  void onCallBack(int type, const std::string& msg) override { heard.emplace_back(type, msg); }
  std::vector<std::pair<int, std::string>> heard;
};

TEST_F(PellReceiveTest, ArchivesReachTheirListenerAndNotTheLog) {
  PellReceive& bridge = PellReceive::GetInstance();
  // An archive that arrives with no listener is not kept for later: the screen registered below
  // hears one message, not two.
  FromHost(R"({"type":11,"msg":"{\"gameArchive\":\"private\"}"})");  // nobody listens yet
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  auto* screen = engine::GameObject::Create("Archive")->AddComponent<ArchiveScreen>();
  bridge.initGetGameArchiveListener(screen);
  FromHost(R"({"type":11,"msg":"{\"gameArchive\":\"private\"}"})");
  ASSERT_EQ(screen->heard.size(), 1u);
  // The archive is JSON inside a JSON string. The bridge undoes the outer escaping and hands over
  // the inner text without reading it.
  EXPECT_EQ(screen->heard[0], (std::pair<int, std::string>{11, R"({"gameArchive":"private"})"}));
  for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find("private"), std::string::npos);

  // The developer shortcut feeds the open archive screen a sample.
  engine::InputSystem* input = engine.AddService(std::make_unique<engine::InputSystem>());
  // The key needs the input system added just above and a frame to be seen, so the second message
  // is heard only after Frame.
  input->SetKey(engine::KeyCode::A, true);
  Frame();
  ASSERT_EQ(screen->heard.size(), 2u);
  EXPECT_NE(screen->heard[1].second.find(R"("gameArchive":"你真棒!")"), std::string::npos);
}

TEST_F(PellReceiveTest, TheFacadeMakesOneBridgeAndOneListenerObject) {
  Sdk();
  Frame();
  int bridges = 0;
  int listeners = 0;
  for (const auto& object : engine.world().objects()) {
    // An object counts only if both its name and its component match, and the bool adds 0 or 1. A
    // second bridge or listener would push a total to 2.
    bridges += object->name() == "PellReceive" && object->GetComponent<PellReceive>() != nullptr;
    listeners += object->name() == "PellSdkADListener" && object->GetComponent<ExitBtnChecker>() != nullptr;
  }
  EXPECT_EQ(bridges, 1);
  EXPECT_EQ(listeners, 1);
}

}  // namespace
}  // namespace Tarn::testing
