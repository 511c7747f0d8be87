#pragma once
// RuntimePlatform: the host family the game runs on, which decides the implementation the
// facade builds.
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Tarn {

enum class RuntimePlatform { Other, Android, IPhonePlayer };

constexpr RuntimePlatform BuildPlatform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return RuntimePlatform::IPhonePlayer;
#else
  return RuntimePlatform::Other;
#endif
}

}  // namespace Tarn
