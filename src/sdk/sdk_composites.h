/*
 * Bundles the capability interfaces into one type per family, so the facade can hold a single
 * pointer and reach each capability without casts. The composites add nothing but a name, so a
 * concrete class must still implement every inherited pure function.
 */
#pragma once
// One composite interface per implementation family; the facade holds an implementation
// through its family's composite. kTypeName is the name creation errors report.
#include <string_view>

#include "sdk/sdk_capabilities.h"

namespace Tarn {

// Being an IShuShuDotEventCaller, the same object is also handed to the analytics sender.
class IPellSdk : public IBannerAd,
                 public IIntersAd,
                 public IVideoAd,
                 public IExit,
                 public IShuShuDotEventCaller,
                 public IBigNativeAd,
                 public IGetSubChannel,
                 public IHasGameCounsel,
                 public IInitializeSdk<BoolCallback>,
                 public ILogin {
 public:
  static constexpr std::string_view kTypeName = "IPellSdk";
};

class IGoolgeSdk : public IBannerAd,
                   public IIntersAd,
                   public IVideoAd,
                   public IExit,
                   public IShuShuDotEventCaller,
                   public IInitializeSdk<BoolCallback> {
 public:
  static constexpr std::string_view kTypeName = "IGoolgeSdk";
};

// Has neither IExit nor IShuShuDotEventCaller, so it cannot be given to ShuShu as its caller.
class IByteDanceSdk : public IBannerAd,
                      public IIntersAd,
                      public IVideoAd,
                      public IHasGameCounsel,
                      public IByteDanceRecord,
                      public IInitializeSdk<BoolCallback> {
 public:
  static constexpr std::string_view kTypeName = "IByteDanceSdk";
};

}  // namespace Tarn
