#include "sdk/ios_sdk_instance.h"

#include "platform/object/game_object.h"

namespace Tarn {

IOSSdkInstance::IOSSdkInstance(bool isEnable) {
  if (!isEnable) return;
  engine::GameObject* object = engine::GameObject::Create(std::string(IOSSdkCallBack::kObjectName));
  engine::DontDestroyOnLoad(object);
  IOSSdkCallBack* callBack = object->AddComponent<IOSSdkCallBack>();
  callBack->Initialize([this] { OnVideoSuccess(); }, [this] { OnIntersSuccess(); });
  _callBack = callBack;
}

IOSSdkInstance::~IOSSdkInstance() {
  // The callback object outlives this instance; its handlers must not call into it.
  if (IOSSdkCallBack* callBack = _callBack.Get()) callBack->Initialize({}, {});
}

void IOSSdkInstance::OnVideoSuccess() {
  if (_videoCallBack) _videoCallBack(true);
}

// The iOS host takes no reports in this build: each is built and goes nowhere.
void IOSSdkInstance::ShuShuDotEvent(const std::string& /*eventName*/, const std::string& data,
                                    const std::string& value) {
  DotEvent("", _reportDataCreator.CreateDataReportJson(data, value));
}

void IOSSdkInstance::ShuShuDotEvent(const std::string& /*eventName*/, const std::string& data, float value) {
  DotEvent("", _reportDataCreator.CreateDataReportJson(data, value));
}

void IOSSdkInstance::ShuShuDotEvent(const std::string& /*eventName*/, const std::string& data, int value) {
  DotEvent("", _reportDataCreator.CreateDataReportJson(data, value));
}

void IOSSdkInstance::ShuShuDotEvent(const std::string& /*eventName*/, const DotValues& values) {
  DotEvent("", _reportDataCreator.CreateDataReportJson(values));
}

}  // namespace Tarn
