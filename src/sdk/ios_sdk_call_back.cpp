/*
 * Relays advert completions to two stored handlers and freezes or restores the game's time scale
 * on the iOS host's request. The pause flag and the saved scale work as a pair: the scale is only
 * meaningful while the flag is set.
 */
#include "sdk/ios_sdk_call_back.h"

#include <utility>

#include "platform/log/log.h"
#include "platform/time/time.h"
#include "sdk/tarn_sdk.h"

namespace Tarn {

void IOSSdkCallBack::Initialize(Callback videoSuccess, Callback interSuccess) {
  _videoSuccessCallBack = std::move(videoSuccess);
  _interSuccessCallBack = std::move(interSuccess);
}

void IOSSdkCallBack::VideoPlaybackComplete() {
  if (_videoSuccessCallBack) _videoSuccessCallBack();
}

void IOSSdkCallBack::IntersPlaybackComplete() {
  if (_interSuccessCallBack) _interSuccessCallBack();
}

void IOSSdkCallBack::StopGame() {
  // Without this guard a second stop would save the 0 set by the first, and resuming would leave
  // the game frozen.
  if (_isPauseByIOS) return;
  _isPauseByIOS = true;
  _cacheTimeScale = engine::Time::timeScale();
  engine::Time::SetTimeScale(0.0f);
  engine::Log::Info("##Tarn IOS端暂停游戏");
  TarnSdk::InvokeIOSPauseEvent(true);
}

void IOSSdkCallBack::ResumeGame() {
  if (!_isPauseByIOS) return;
  _isPauseByIOS = false;
  engine::Time::SetTimeScale(_cacheTimeScale);
  engine::Log::Info("##Tarn IOS端恢复游戏");
  TarnSdk::InvokeIOSPauseEvent(false);
}

}  // namespace Tarn
