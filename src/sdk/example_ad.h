#pragma once
// ExampleAd: the sample advert screen's buttons and its advert listener. While the sample
// screen is open it takes the host's video results in place of the game's own listener.
#include <string>

#include "sdk/ad_listener.h"

namespace Tarn {

class ExampleAd final : public ADListener {
 public:
  void Start() override;

  void ShowBanner();
  void HideBanner();
  void ShowSplash();
  void ShowReward();
  void Showinter();
  void RewardVideo(const std::string& code) override;
};

}  // namespace Tarn
