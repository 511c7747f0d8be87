#pragma once
// PellSdkADListener: turns the host's rewarded-video result into the Android
// implementation's yes or no ("1" is a finished video, anything else is not).
#include <string>

#include "sdk/ad_listener.h"
#include "sdk/sdk_types.h"

namespace Tarn {

class PellSdkADListener final : public ADListener {
 public:
  void Initialize(BoolCallback videoCallBackHandle) { _videoCallBackHandle = std::move(videoCallBackHandle); }
  void RewardVideo(const std::string& code) override;

 private:
  BoolCallback _videoCallBackHandle;
};

}  // namespace Tarn
