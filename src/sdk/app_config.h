#pragma once
// AppConfig: the build settings of the platform layer.
#include <string_view>

#include "sdk/sdk_enums.h"

namespace Tarn {

class AppConfig {
 public:
  static constexpr AppChannel CHANNEL = AppChannel::Pell;
  /// The platform layer is switched on. A variable, so a test or an app may switch it off
  /// before the facade is first used; read on every facade call.
  static inline bool SDK_ON = true;
  /// Advert units of the mini-game family; this build does not serve it.
  static constexpr std::string_view BYTE_DANCE_VIDEO_AD_ID = "";
  static constexpr std::string_view BYTE_DANCE_INTERS_AD_ID = "";
};

}  // namespace Tarn
