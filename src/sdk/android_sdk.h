#pragma once
// AndroidSdk: the base of implementations that run inside an Android host. It calls the
// host activity's methods by name while the platform layer is enabled.
#include <string>
#include <string_view>

#include "sdk/sdk_type_registry.h"

namespace engine {
class HostActivity;
}  // namespace engine

namespace Tarn {

class AndroidSdk : public ISdkInstance {
 public:
  explicit AndroidSdk(bool isEnable);

  /// A method of the host activity without arguments. The host has no separate class-wide
  /// methods, so both forms reach the activity.
  void Call(std::string_view methodName);
  void CallStatic(std::string_view methodName) { Call(methodName); }
  bool CallBool(std::string_view methodName);
  int CallInt(std::string_view methodName);
  static void DebugLog(std::string_view log);

  bool IsEnable = false;

 private:
  /// The activity of this moment: looked up for every call, so a host that goes away is
  /// never reached through a stale handle.
  engine::HostActivity* Activity() const;
};

}  // namespace Tarn
