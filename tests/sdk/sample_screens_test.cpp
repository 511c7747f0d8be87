// The sample screens' components: their buttons send the host messages they name, and
// their listeners take the host's answers, bad ones included, with at most one line.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bridge_fixture.h"
#include "platform/object/game_object.h"
#include "sdk/example_ad.h"
#include "sdk/example_login.h"
#include "sdk/example_quit.h"
#include "sdk/examplequery_game_date.h"
#include "sdk/game_archive.h"

namespace Tarn::testing {
namespace {

// Puts the five sample components on one object, so each test can press any button or feed any
// listener. The pointers do not own anything.
class SampleScreensTest : public BridgeTest {
 protected:
  SampleScreensTest() {
    engine::GameObject* screen = engine::GameObject::Create("Example");
    ad = screen->AddComponent<ExampleAd>();
    login = screen->AddComponent<ExampleLogin>();
    quit = screen->AddComponent<ExampleQuit>();
    query = screen->AddComponent<ExamplequeryGameDate>();
    archive = screen->AddComponent<GameArchive>();
    // Without this frame no listener would be registered, and the answers passed to FromHost below
    // would reach none of them.
    Frame();  // they register with the bridge as they start
  }

  ExampleAd* ad = nullptr;
  ExampleLogin* login = nullptr;
  ExampleQuit* quit = nullptr;
  ExamplequeryGameDate* query = nullptr;
  GameArchive* archive = nullptr;
};

TEST_F(SampleScreensTest, ButtonsSendTheirMessages) {
  ad->ShowBanner();
  ad->HideBanner();
  ad->ShowSplash();
  ad->ShowReward();
  ad->Showinter();
  login->login();
  login->onSwitchAccount();
  login->onLogout();
  query->getDownloadUrl("u");
  archive->SetArchive();
  archive->GetArchive();
  quit->Quit();
  // The first ShowReward went out before this line. With false as the answer the second adds
  // nothing to host.sent, so {5, ""} appears once in the list below.
  host.answers["getVideoFlag"] = false;
  ad->ShowReward();  // no video ready: only a log line
  EXPECT_EQ(host.sent, (std::vector<std::pair<int, std::string>>{{4, "1"},
                                                                 {14, ""},
                                                                 {11, ""},
                                                                 {5, ""},
                                                                 {3, ""},
                                                                 {1, ""},
                                                                 {22, ""},
                                                                 {23, ""},
                                                                 {12, "u"},
                                                                 {25, "1_1111"},
                                                                 {26, "1"},
                                                                 {8, ""}}));
  EXPECT_TRUE(log.Contains("获取激励失败", engine::LogLevel::Log));
}

TEST_F(SampleScreensTest, ListenersReadTheAnswersTheyUnderstand) {
  // The msg field is JSON carried inside a JSON string, hence the escaped quotes: the outer object
  // yields type and msg, and msg is parsed again to reach the fileUrl of the first data entry.
  FromHost(R"({"type":8,"msg":"{\"data\":[{\"fileUrl\":\"https://example.invalid/a\"}]}"})");
  EXPECT_TRUE(log.Contains("url为这个https://example.invalid/a", engine::LogLevel::Log));
  // Numbers coming from the host are a separate set from those sent to it: 8 going out is the quit
  // button, 8 coming in answers the download query.
  FromHost(R"({"type":11,"msg":"{\"gameArchive\":\"1111\"}"})");
  EXPECT_TRUE(log.Contains("存档数据1111", engine::LogLevel::Log));
  login->login();
  FromHost(R"({"type":2,"msg":"a"})");
  // The login state is read from the shared PellReceive instance, not from the component that
  // asked.
  EXPECT_TRUE(PellReceive::GetInstance().isLogin);
  FromHost(R"({"type":3,"msg":""})");
  EXPECT_FALSE(PellReceive::GetInstance().isLogin);
}

TEST_F(SampleScreensTest, ListenersTakeBadAnswersWithOneWarning) {
  // These break the expected shape at different depths: no JSON at all, an array at the top, data
  // that is no list, an empty list, a fileUrl that is no string, and an entry that is no object.
  for (const char* msg :
       {"", "[]", "{\"data\":5}", "{\"data\":[]}", "{\"data\":[{\"fileUrl\":3}]}", "{\"data\":[7]}"}) {
    log.Clear();
    // Called directly and not through FromHost, so that the count covers this listener alone.
    query->onCallBack(8, msg);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << msg;
  }
  // The last text is valid JSON that contains the right word, but as an array element and not as a
  // key.
  for (const char* msg : {"", "nope", "{\"gameArchive\":1}", "[\"gameArchive\"]"}) {
    log.Clear();
    archive->onCallBack(11, msg);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << msg;
  }
}

}  // namespace
}  // namespace Tarn::testing
