/*
 * Forwards the sample's advert buttons to PellReceive and listens for the video result. Start
 * registers this object; ShowReward asks for a video if the flag allows, and RewardVideo later
 * calls result() for the code "1" alone.
 */
#include "sdk/example_ad.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "sdk/pell_receive.h"

namespace Tarn {

void ExampleAd::Start() {
  engine::DontDestroyOnLoad(gameObject());
  PellReceive::GetInstance().initADListener(this);
}

void ExampleAd::ShowBanner() { PellReceive::GetInstance().ShowBanner("1"); }
void ExampleAd::HideBanner() { PellReceive::GetInstance().HideBanner(); }
void ExampleAd::ShowSplash() { PellReceive::GetInstance().ShowSplash(); }

void ExampleAd::ShowReward() {
  PellReceive& bridge = PellReceive::GetInstance();
  if (!bridge.getVideoFlag()) {
    engine::Log::Info("获取激励失败");
    return;
  }
  // The callback is empty, so the sample grants nothing itself.
  bridge.ShowReward([] {});
}

void ExampleAd::Showinter() {
  PellReceive& bridge = PellReceive::GetInstance();
  if (!bridge.getIntersFlag()) {
    engine::Log::Info("获取插屏失败");
    return;
  }
  bridge.ShowInters();
}

void ExampleAd::RewardVideo(const std::string& code) {
  if (code == "1") {
    PellReceive::GetInstance().result();
  } else {
    engine::Log::Info("激励视频播放失败");
  }
}

}  // namespace Tarn
