#include "sdk/pell_sdk_ad_listener.h"

#include "sdk/pell_receive.h"

namespace Tarn {

void PellSdkADListener::RewardVideo(const std::string& code) {
  const bool finished = code == "1";
  if (finished) PellReceive::GetInstance().result();
  if (_videoCallBackHandle) _videoCallBackHandle(finished);
}

}  // namespace Tarn
