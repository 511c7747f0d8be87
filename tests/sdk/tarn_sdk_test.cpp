/*
 * Checks the TarnSdk facade as the game sees it, with FakePellSdk in place of the Android
 * implementation. Without a usable host the facade must give fixed answers and report success at
 * once; with one, each call must arrive in its translated form. Other tests cover the facade's
 * lifetime, creation by type name, and the video flow, in which ShowVideo stores handlers and a
 * later bool from the host picks the one to run. The facade's events are static and outlive it, so
 * a test that subscribes also removes its handlers.
 */
#include "sdk/tarn_sdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "sdk/sdk_composites.h"
#include "sdk/sdk_fixture.h"

namespace Tarn::testing {
namespace {

// Every way the facade ends up without a host to talk to.
struct NoHostCase {
  const char* name;
  std::function<void()> setUp;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name; otherwise it
  // would dump the struct as raw bytes.
  friend void PrintTo(const NoHostCase& param, std::ostream* out) { *out << param.name; }
};

class NoHostTest : public SdkTest, public ::testing::WithParamInterface<NoHostCase> {};

TEST_P(NoHostTest, AnswersAsASwitchedOffLayerAndReachesNoImplementation) {
  // Has to come first: the next line makes the facade under the conditions the case sets, unless
  // the case has already made it.
  GetParam().setUp();
  TarnSdk& sdk = TarnSdk::Instance();
  // The only availability query here that says yes. Together with the immediate success of
  // ShowVideo below, it lets a game without a host still grant its rewards.
  EXPECT_TRUE(sdk.HasVideo());
  EXPECT_FALSE(sdk.HasInters());
  EXPECT_FALSE(sdk.HasBigNative());
  EXPECT_FALSE(sdk.HasExit());
  EXPECT_FALSE(sdk.HasGameCounsel());
  EXPECT_EQ(static_cast<int>(sdk.GetChannelName()), -1);
  EXPECT_FALSE(sdk.CanRecord() || sdk.StartRecord() || sdk.CanShareRecord());
  EXPECT_TRUE(sdk.StopRecord());
  EXPECT_EQ(sdk.GetRecordDuration(), 0.0f);

  int successes = 0;
  int failures = 0;
  int rewardEvents = 0;
  // Counts the static event, which stays silent without a host: the success handler runs, but
  // nothing is raised. VideoResultTest shows the event following a real host result.
  auto subscription = TarnSdk::OnVideoRewardSuccessEvent.Add([&] { ++rewardEvents; });
  sdk.ShowVideo(
      "FreeGold", [&] { ++successes; }, [&] { ++failures; });
  EXPECT_EQ(successes, 1);  // before ShowVideo returned
  sdk.Login([&] { ++successes; }, [&] { ++failures; });
  EXPECT_EQ(successes, 2);
  // With no handlers given there is nothing to run, and both counters must stay as they are.
  sdk.Login();
  TarnSdk::OnVideoRewardSuccessEvent.Remove(subscription);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(rewardEvents, 0);

  sdk.ShowBanner(BannerType::Top);
  sdk.HideBanner();
  sdk.ShowInters("胜利");
  sdk.ShowBigNative();
  sdk.HideBigNative();
  sdk.Exit();
  sdk.DotEvent("E", "F");
  sdk.DoEventMultiple("E", {std::string("A"), 1});
  // When a case leads to no implementation, made is empty and this loop has nothing to check.
  for (FakePellSdk* fake : made) {
    EXPECT_EQ(fake->calls, std::vector<std::string>{"InitializeSdk"});  // made before the switch, then idle
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoHostTest,
    ::testing::Values(NoHostCase{"LayerOff", [] { AppConfig::SDK_ON = false; }},
                      NoHostCase{"DesktopOrWeb", [] { TarnSdk::platform = RuntimePlatform::Other; }},
                      NoHostCase{"IOS", [] { TarnSdk::platform = RuntimePlatform::IPhonePlayer; }},
                      NoHostCase{"AndroidWithoutImplementation",
                                 [] { SdkTypeRegistry::Global().Unregister(TarnSdk::PELL_SDK_CLASS_NAME); }},
                      NoHostCase{"SwitchedOffAfterCreation",
                                 [] {
                                   // Makes the facade while the host is still usable and only then
                                   // turns the layer off, so the switch must also be honoured at
                                   // call time and not just at creation.
                                   TarnSdk::Instance();
                                   AppConfig::SDK_ON = false;
                                 }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SdkTest, LayerOnForwardsEachCallToTheImplementation) {
  TarnSdk& sdk = TarnSdk::Instance();
  FakePellSdk& fake = Fake();
  // Set against the answer of a switched-off layer, which is true, so the false below can only
  // come from the fake.
  fake.videoFlag = false;
  fake.channel = static_cast<ChannelName>(2000);
  EXPECT_FALSE(sdk.HasVideo());
  EXPECT_TRUE(sdk.HasInters());
  EXPECT_TRUE(sdk.HasBigNative());
  EXPECT_TRUE(sdk.HasExit());
  EXPECT_TRUE(sdk.HasGameCounsel());
  EXPECT_EQ(static_cast<int>(sdk.GetChannelName()), 2000);

  struct Forwarded {
    std::function<void()> call;
    std::vector<std::string> reaches;
  };
  const Forwarded cases[] = {
      {[&] { sdk.ShowBanner(BannerType::Top); }, {"ShowBanner 1"}},
      {[&] { sdk.HideBanner(); }, {"HideBanner"}},
      // The placement name stays with the game: every interstitial reaches the host alike.
      {[&] { sdk.ShowInters("胜利"); }, {"ShowInters"}},
      {[&] { sdk.ShowInters(); }, {"ShowInters"}},
      {[&] { sdk.ShowBigNative(); }, {"ShowBigNative"}},
      {[&] { sdk.HideBigNative(); }, {"HideBigNative"}},
      {[&] { sdk.Exit(); }, {"Exit"}},
      {[&] { sdk.ShowVideo("FreeGold", [] {}); }, {"ShowVideo"}},
      {[&] { sdk.Login(); }, {"Login"}},
      {[&] { sdk.DotEvent("E", "F"); }, {"dot E F int 1"}},  // a bare counter event
      {[&] { sdk.DotEvent("E", "F", "T"); }, {"dot E F string T"}},
      {[&] { sdk.DotEvent("E", "F", 3); }, {"dot E F int 3"}},
      {[&] { sdk.DotEvent("E", "F", 1.5f); }, {"dot E F float 1.500000"}},
      {[&] {
         sdk.DoEventMultiple("E", {std::string("A"), 1, std::string("B"), true});
       },
       {"dot E list of 4"}},
  };
  for (const Forwarded& forwarded : cases) {
    // Drops InitializeSdk and the previous case's line, so the exact match proves one forwarded
    // call and no extra ones.
    fake.calls.clear();
    forwarded.call();
    EXPECT_EQ(fake.calls, forwarded.reaches);
  }
}

TEST_F(SdkTest, LoginHandsTheGamesHandlersToTheHost) {
  int successes = 0;
  int failures = 0;
  TarnSdk::Instance().Login([&] { ++successes; }, [&] { ++failures; });
  EXPECT_EQ(successes + failures, 0);  // the host has not answered yet
  // Plays the host's refusal through the callback the fake stored in Login.
  Fake().loginFail();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
}

TEST_F(SdkTest, IsMadeOnceWithOneImplementationAndSurvivesSceneChanges) {
  // Asking HasInstance makes nothing; the call to Instance() below creates the facade.
  EXPECT_FALSE(TarnSdk::HasInstance());
  TarnSdk& sdk = TarnSdk::Instance();
  EXPECT_EQ(&TarnSdk::Instance(), &sdk);
  EXPECT_TRUE(TarnSdk::HasInstance());
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(Fake().madeEnabled);
  EXPECT_EQ(Fake().calls, std::vector<std::string>{"InitializeSdk"});
  EXPECT_EQ(sdk.gameObject()->name(), "TarnSdk");
  EXPECT_TRUE(sdk.gameObject()->survivesSceneChange());

  // Drops only the static reference. The old component stays in the world, so sdk remains valid
  // and the new facade cannot reuse its address, which gives the address comparison below its
  // meaning.
  TarnSdk::SetInstanceNull();
  EXPECT_FALSE(TarnSdk::HasInstance());
  EXPECT_NE(&TarnSdk::Instance(), &sdk);
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(engine.world().FindObjectsOfType<TarnSdk>().size(), 2u);  // the forgotten one lives on
}

TEST_F(SdkTest, FacadeOfAnEngineThatEndedIsForgotten) {
  {
    // The facade made in this block belongs to the inner engine and ends with it. SetInstanceNull
    // is not called here, so HasInstance must notice that end without help.
    engine::Engine inner;
    TarnSdk::Instance();
    EXPECT_TRUE(TarnSdk::HasInstance());
  }
  EXPECT_FALSE(TarnSdk::HasInstance());
  EXPECT_EQ(TarnSdk::Instance().gameObject()->name(), "TarnSdk");  // a fresh one in this engine
}

TEST_F(SdkTest, TwoThreadsAskingForTheFirstFacadeGetTheSameOne) {
  constexpr int kRounds = 50;
  for (int round = 0; round < kRounds; ++round) {
    // Forgets the facade of the last round, so there is a first one to race for again.
    TarnSdk::SetInstanceNull();
    TarnSdk* seen[2] = {nullptr, nullptr};
    // Holds both threads until the two have arrived, so their calls can overlap. Started freely,
    // the first could finish before the second began, and the race would go untested.
    std::latch start(2);
    auto ask = [&](int slot) {
      start.arrive_and_wait();
      // Each thread writes its own slot, and the slots are read only after both joins, so they
      // need no lock.
      seen[slot] = &TarnSdk::Instance();
    };
    std::thread first(ask, 0);
    std::thread second(ask, 1);
    first.join();
    second.join();
    ASSERT_NE(seen[0], nullptr);
    ASSERT_EQ(seen[0], seen[1]) << "round " << round;
  }
  // One implementation per round, 50 in all: the thread that comes second must not make a spare,
  // not even one it throws away. The count of facades in the world checks the same for the
  // components.
  EXPECT_EQ(made.size(), static_cast<size_t>(kRounds));
  EXPECT_EQ(engine.world().FindObjectsOfType<TarnSdk>().size(), static_cast<size_t>(kRounds));
}

// The registry can make this one, but it does not implement IPellSdk, so the conversion fails.
class NotAnSdk final : public ISdkInstance {};

TEST_F(SdkTest, CreatesImplementationsByTypeNameOrFailsWithTheFixedText) {
  Registry().Register("Tarn.NotAnSdk", [](bool) { return std::make_unique<NotAnSdk>(); });
  AppConfig::SDK_ON = false;  // handed to the implementation as its enabled flag
  auto pell = TarnSdk::CreateSdkInstance<IPellSdk>("Tarn.PellSdkInstance");
  ASSERT_NE(pell, nullptr);
  EXPECT_FALSE(Fake().madeEnabled);

  struct Failure {
    std::function<void()> create;
    std::string text;
  };
  // Three causes share one message form: an unregistered name, an object of the wrong kind, and a
  // good implementation asked for as an interface it lacks. The text names the type twice and the
  // wanted interface once.
  const Failure failures[] = {
      {[] { TarnSdk::CreateSdkInstance<IPellSdk>("Tarn.Missing"); },
       "Tarn.Missing 不可转为 IPellSdk,请检查是否引入Tarn.Missing"},
      {[] { TarnSdk::CreateSdkInstance<IPellSdk>("Tarn.NotAnSdk"); },
       "Tarn.NotAnSdk 不可转为 IPellSdk,请检查是否引入Tarn.NotAnSdk"},
      {[] { TarnSdk::CreateSdkInstance<IGoolgeSdk>("Tarn.PellSdkInstance"); },
       "Tarn.PellSdkInstance 不可转为 IGoolgeSdk,请检查是否引入Tarn.PellSdkInstance"},
  };
  for (const Failure& failure : failures) {
    try {
      failure.create();
      // Reached only when create returned without throwing; otherwise a missing error would pass
      // unnoticed.
      ADD_FAILURE() << "no error for: " << failure.text;
    } catch (const SdkCreationError& error) {
      EXPECT_EQ(error.what(), failure.text);
    }
  }
  // The fixture restores only the entry under PELL_SDK_CLASS_NAME, so this extra name must be
  // removed by hand.
  Registry().Unregister("Tarn.NotAnSdk");
}

TEST_F(SdkTest, FailedCreationIsLoggedAndTheGamePlaysOn) {
  Registry().Unregister(TarnSdk::PELL_SDK_CLASS_NAME);
  // Must be in place before Instance(), because the error is logged while the facade is being
  // made.
  engine::LogCapture log;
  EXPECT_NO_THROW(TarnSdk::Instance());
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_EQ(log.Lines().at(0).text,
            "@@##tarnsdk:Tarn.PellSdkInstance 不可转为 IPellSdk,请检查是否引入Tarn.PellSdkInstance");
}

// Host results, in order, after one ShowVideo, and what the game hears.
struct VideoCase {
  const char* name;
  std::vector<bool> results;
  int successes;
  int failures;
  friend void PrintTo(const VideoCase& param, std::ostream* out) { *out << param.name; }
};

class VideoResultTest : public SdkTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoResultTest, OnlyTheFirstResultRunsAHandler) {
  TarnSdk& sdk = TarnSdk::Instance();
  int successes = 0;
  int failures = 0;
  int rewardEvents = 0;
  auto subscription = TarnSdk::OnVideoRewardSuccessEvent.Add([&] { ++rewardEvents; });
  sdk.ShowVideo(
      "FreeGold", [&] { ++successes; }, [&] { ++failures; });
  EXPECT_EQ(successes + failures, 0);  // the host answers later
  // Results all pass through the single callback from InitializeSdk. The first one uses up the
  // stored handlers, so {true, false} ends as one success and no failure.
  for (bool result : GetParam().results) Fake().videoResult(result);
  TarnSdk::OnVideoRewardSuccessEvent.Remove(subscription);
  EXPECT_EQ(successes, GetParam().successes);
  EXPECT_EQ(failures, GetParam().failures);
  // The event follows the successes exactly: a repeated true does not raise it again, nor does a
  // true that comes after a failure.
  EXPECT_EQ(rewardEvents, GetParam().successes);
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoResultTest,
                         ::testing::Values(VideoCase{"Success", {true}, 1, 0}, VideoCase{"Failure", {false}, 0, 1},
                                           VideoCase{"SuccessReportedTwice", {true, true}, 1, 0},
                                           VideoCase{"SuccessThenFailure", {true, false}, 1, 0},
                                           VideoCase{"FailureThenSuccess", {false, true}, 0, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SdkTest, ALaterVideoReplacesTheHandlersOfAnEarlierOne) {
  TarnSdk& sdk = TarnSdk::Instance();
  std::vector<std::string> heard;
  sdk.ShowVideo("FreeGold", [&] { heard.push_back("first"); });
  sdk.ShowVideo("FreeGold", [&] { heard.push_back("second"); });
  // One result runs one handler: the second request has overwritten the first, whose handler is
  // never told.
  Fake().videoResult(true);
  EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST_F(SdkTest, AVideoAskedForFromARewardStaysWaitingForItsOwnResult) {
  TarnSdk& sdk = TarnSdk::Instance();
  std::vector<std::string> heard;
  sdk.ShowVideo("FreeGold", [&] {
    heard.push_back("first");
    // Stores new handlers while the old one is still running. The facade must therefore take the
    // handlers out before it calls them; clearing them afterwards would wipe this request, and the
    // second result would find nothing to run.
    sdk.ShowVideo("FreeGold", [&] { heard.push_back("second"); });
  });
  Fake().videoResult(true);
  Fake().videoResult(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SdkTest, AResultWithoutAFailureHandlerOrAfterTheFacadeEndedIsHarmless) {
  TarnSdk& sdk = TarnSdk::Instance();
  // A copy, because the fake may be destroyed along with the facade, and Fake() would then follow
  // a dangling pointer.
  BoolCallback result = Fake().videoResult;
  sdk.ShowVideo("FreeGold", [] {});
  result(false);
  engine::Destroy(sdk.gameObject());
  Frame();
  EXPECT_FALSE(TarnSdk::HasInstance());
  // The callback has outlived the facade, so it must find out for itself that there is nobody left
  // to tell.
  result(true);
}

TEST_F(SdkTest, EventHandlersMayLeaveWhileTheEventRuns) {
  std::vector<bool> first;
  std::vector<bool> second;
  // Declared ahead and captured by reference, because the handler needs the id that Add returns
  // only after the handler has been built.
  SdkEvent<bool>::Subscription leaving = 0;
  leaving = TarnSdk::OnIOSPauseGameEvent.Add([&](bool isPause) {
    first.push_back(isPause);
    // Leaving in mid-run must not disturb the handlers after it: the second one still hears true
    // in this same round, and only it hears the false that follows.
    TarnSdk::OnIOSPauseGameEvent.Remove(leaving);
  });
  auto staying = TarnSdk::OnIOSPauseGameEvent.Add([&](bool isPause) { second.push_back(isPause); });
  TarnSdk::InvokeIOSPauseEvent(true);
  TarnSdk::InvokeIOSPauseEvent(false);
  TarnSdk::OnIOSPauseGameEvent.Remove(staying);
  EXPECT_FALSE(TarnSdk::OnIOSPauseGameEvent.HasSubscribers());
  EXPECT_EQ(first, std::vector<bool>{true});
  EXPECT_EQ(second, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Tarn::testing
