#pragma once
// IOSSdkCallBack: takes the iOS host's calls by name on the object "TARN_SDK_IOS_CALLBACK":
// finished adverts, and the host's pause and resume of the game. Pause and resume pair up:
// a repeated stop keeps the time scale of the first, a resume without a stop does nothing.
#include <string_view>

#include "platform/object/behaviour.h"
#include "sdk/sdk_types.h"

namespace Tarn {

class IOSSdkCallBack final : public engine::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "TARN_SDK_IOS_CALLBACK";

  void Initialize(Callback videoSuccess, Callback interSuccess);
  void VideoPlaybackComplete();
  void IntersPlaybackComplete();
  void StopGame();
  void ResumeGame();

  bool IsPauseByIOS() const { return _isPauseByIOS; }

 private:
  Callback _videoSuccessCallBack;
  Callback _interSuccessCallBack;
  bool _isPauseByIOS = false;
  float _cacheTimeScale = 1.0f;
};

}  // namespace Tarn
