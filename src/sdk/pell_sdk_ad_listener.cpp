#include "sdk/pell_sdk_ad_listener.h"

#include "sdk/pell_receive.h"

namespace Tarn {

void PellSdkADListener::RewardVideo(const std::string& code) {
  const bool finished = code == "1";
  // Any result settles the video: a success reported after a failure must not run the
  // callbacks of a video the game was already told had failed.
  if (finished) {
    PellReceive::GetInstance().result();
  } else {
    PellReceive::GetInstance().CLearAllEvent();
  }
  if (_videoCallBackHandle) _videoCallBackHandle(finished);
}

}  // namespace Tarn
