#pragma once
// The platform layer's enumerations, stored as 32-bit integers like every enumeration of the game.
#include <cstdint>

namespace Tarn {

/// The implementation family the facade talks to.
enum class SdkType : int32_t { None = 0, Pell = 1, Google = 2, IOS = 3, ByteDance = 4 };

/// The distribution family a build is made for.
enum class AppChannel : int32_t {
  Pell = 1,
  Google = 2,
  IOSInland = 3,
  IOSOverseas = 4,
  ByteDanceMiniGame = 5,
  Test = 6,
};

/// Store channel codes as the Android host reports them; an unlisted code is kept as its plain number.
enum class ChannelName : int32_t {
  UNKNOWN = -1,
  XIAO_MI = 1005,
  OPPO = 1007,
  VIVO = 1008,
  HUA_WEI = 1012,
  HUA_WEI_FOREIGN = 1182,
  OTHER = 1238,
};

enum class BannerType : int32_t { Bottom = 0, Top = 1 };

}  // namespace Tarn
