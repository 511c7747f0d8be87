#pragma once
// PellSdkInstance: the facade's Android implementation. Every capability goes through the
// message bridge (PellReceive); the host's answers come back through the two listeners it
// puts on the object "PellSdkADListener", which also watches the back key.
#include <string>

#include "platform/object/ref.h"
#include "sdk/android_sdk.h"
#include "sdk/pell_sdk_ad_listener.h"
#include "sdk/pell_sdk_login_listener.h"
#include "sdk/report_data_creator.h"
#include "sdk/sdk_composites.h"

namespace Tarn {

class PellSdkInstance final : public AndroidSdk, public IPellSdk {
 public:
  explicit PellSdkInstance(bool isEnable) : AndroidSdk(isEnable) {}
  ~PellSdkInstance() override;

  /// Makes the type known to the facade under its full name.
  static void Register(SdkTypeRegistry& registry);

  void InitializeSdk(BoolCallback callback) override;
  void ShowBanner(BannerType bannerType) override;
  void HideBanner() override;
  bool GetIntersFlag() override;
  void ShowInters() override;
  void ShowInters(const std::string& sceneName) override;
  bool GetBigNativeFlag() override;
  void ShowBigNative() override;
  void HideBigNative() override;
  bool GetVideoFlag() override;
  void ShowVideo() override;
  void ShowVideo(const std::string& sceneName) override;
  void Exit() override;
  bool IsSupportExit() override;
  ChannelName GetChannelName() override;
  bool HasGameCounsel() override;
  void Login(Callback success, Callback fail) override;

  void ShuShuDotEvent(const std::string& eventName, const std::string& data, const std::string& value) override;
  void ShuShuDotEvent(const std::string& eventName, const std::string& data, float value) override;
  void ShuShuDotEvent(const std::string& eventName, const std::string& data, int value) override;
  /// An odd list has a key without a value; it is not sent.
  void ShuShuDotEvent(const std::string& eventName, const DotValues& values) override;

 private:
  void OnVideoCallBack(bool result);
  void OnLoginResult(bool result);
  static void Report(const std::string& text);

  BoolCallback _videoCallBackHandle;
  engine::Ref<PellSdkADListener> _adListener;
  ReportDataCreator _reportDataCreator;
  engine::Ref<PellSdkLoginListener> _loginListener;
  Callback _loginSuccess;
  Callback _loginFail;
};

}  // namespace Tarn
