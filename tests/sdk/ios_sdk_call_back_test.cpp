/*
 * Calls the iOS callback object as the host would and checks the time scale, the facade's pause
 * event and the video handler. The fixture records every pause event in order, and its instance
 * supplies the callback object. Stops and resumes have to pair up, and a resume has to bring back
 * the scale found at the stop.
 */
#include "sdk/ios_sdk_call_back.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "sdk/ios_sdk_instance.h"
#include "sdk/tarn_sdk.h"

namespace Tarn::testing {
namespace {

class IOSSdkCallBackTest : public ::testing::Test {
 protected:
  IOSSdkCallBackTest() {
    subscription_ = TarnSdk::OnIOSPauseGameEvent.Add([this](bool paused) { events.push_back(paused); });
  }
  // The event is static and outlives the fixture, while the handler captures this, so it must be
  // removed here.
  ~IOSSdkCallBackTest() override { TarnSdk::OnIOSPauseGameEvent.Remove(subscription_); }

  engine::Engine engine;
  IOSSdkInstance ios{true};
  std::vector<bool> events;

 private:
  SdkEvent<bool>::Subscription subscription_ = 0;
};

TEST_F(IOSSdkCallBackTest, StopsPairWithResumes) {
  IOSSdkCallBack& callBack = *ios.callBack();
  EXPECT_EQ(callBack.gameObject()->name(), "TARN_SDK_IOS_CALLBACK");
  callBack.ResumeGame();  // nothing to resume
  EXPECT_TRUE(events.empty());
  callBack.StopGame();
  // A second stop neither raises the event again nor needs a second resume.
  callBack.StopGame();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  callBack.ResumeGame();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(IOSSdkCallBackTest, AGamePausedByItsMenuStaysPausedAfterTheHostResumes) {
  // The scale before the stop is already 0, so resuming gives back 0 and not 1.
  engine::Time::SetTimeScale(0.0f);
  ios.callBack()->StopGame();
  ios.callBack()->ResumeGame();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(IOSSdkCallBackTest, AFinishedVideoReachesTheFacadesHandlerOnlyWhileTheInstanceLives) {
  int results = 0;
  auto instance = std::make_unique<IOSSdkInstance>(true);
  instance->Initialize([&](bool finished) { results += finished; });
  IOSSdkCallBack* callBack = instance->callBack();
  callBack->VideoPlaybackComplete();
  callBack->IntersPlaybackComplete();
  EXPECT_EQ(results, 1);
  // The callback object is used after its instance is gone, so it must outlive the instance and
  // merely lose its way to the handler. The finished interstitial above did not count as a video.
  instance.reset();
  callBack->VideoPlaybackComplete();
  EXPECT_EQ(results, 1);
}

}  // namespace
}  // namespace Tarn::testing
