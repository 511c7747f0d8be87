/*
 * Passes method names to the host activity and gives a quiet default when there is none. Calls go
 * through Activity(), which yields nullptr while IsEnable is false; Call then does nothing,
 * CallBool answers false and CallInt 0, which a caller cannot tell from the host's own false or 0.
 */
#include "sdk/android_sdk.h"

#include "platform/host/host_activity.h"
#include "platform/log/log.h"
#include "sdk/tarn_sdk.h"

namespace Tarn {

AndroidSdk::AndroidSdk(bool isEnable) : IsEnable(isEnable) {
  if (IsEnable) DebugLog("KTWAndroidSdkInstance创建成功");
}

engine::HostActivity* AndroidSdk::Activity() const { return IsEnable ? engine::HostActivity::Current() : nullptr; }

void AndroidSdk::Call(std::string_view methodName) {
  if (engine::HostActivity* activity = Activity()) activity->Call(methodName);
}

bool AndroidSdk::CallBool(std::string_view methodName) {
  engine::HostActivity* activity = Activity();
  return activity && activity->AskBool(methodName);
}

int AndroidSdk::CallInt(std::string_view methodName) {
  engine::HostActivity* activity = Activity();
  return activity ? activity->AskInt(methodName) : 0;
}

void AndroidSdk::DebugLog(std::string_view log) {
  engine::Log::Info(std::string(TarnSdk::kLogPrefix) + std::string(log));
}

}  // namespace Tarn
