#pragma once
// IOSSdkInstance: the iOS implementation. The calls towards the iOS host are empty in this
// build; the host's answers arrive through the callback object it makes.
#include <string>

#include "platform/object/ref.h"
#include "sdk/ios_sdk_call_back.h"
#include "sdk/report_data_creator.h"
#include "sdk/sdk_capabilities.h"

namespace Tarn {

class IOSSdkInstance final : public IShuShuDotEventCaller {
 public:
  explicit IOSSdkInstance(bool isEnable);
  ~IOSSdkInstance() override;

  void Initialize(BoolCallback videoCallBack) { _videoCallBack = std::move(videoCallBack); }

  void CallShowBanner() {}
  void CallHideBanner() {}
  void CallShowInters(const std::string& /*scene*/) {}
  void CallShowVideo(const std::string& /*scene*/) {}
  void CallOpenReview() {}
  void DotEvent(const std::string& /*name*/, const std::string& /*json*/) {}
  bool HasInters() { return false; }
  bool HasVideo() { return false; }

  void ShuShuDotEvent(const std::string& eventName, const std::string& data, const std::string& value) override;
  void ShuShuDotEvent(const std::string& eventName, const std::string& data, float value) override;
  void ShuShuDotEvent(const std::string& eventName, const std::string& data, int value) override;
  void ShuShuDotEvent(const std::string& eventName, const DotValues& values) override;

  IOSSdkCallBack* callBack() const { return _callBack.Get(); }

 private:
  void OnVideoSuccess();
  void OnIntersSuccess() {}

  engine::Ref<IOSSdkCallBack> _callBack;
  BoolCallback _videoCallBack;
  ReportDataCreator _reportDataCreator;
};

}  // namespace Tarn
