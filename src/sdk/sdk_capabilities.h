/*
 * Splits what a host can do into small abstract interfaces without state, so that an
 * implementation family can combine just the ones it supports. The facade calls them through such
 * a combination, while the analytics sender needs only the event interface. Adding a pure function
 * here obliges every concrete class that derives from the interface to implement it.
 */
#pragma once
// The capability interfaces: an implementation declares what its host can do by the ones it
// derives from. They form one contract, so they share this header.
#include <string>
#include <vector>

#include "sdk/sdk_enums.h"
#include "sdk/sdk_types.h"

namespace Tarn {

class IBannerAd {
 public:
  // Virtual, here and in the interfaces below, so that deleting an implementation through an
  // interface pointer runs its own destructor.
  virtual ~IBannerAd() = default;
  virtual void ShowBanner(BannerType bannerType) = 0;
  virtual void HideBanner() = 0;
};

class IIntersAd {
 public:
  virtual ~IIntersAd() = default;
  // The facade reports this flag to the game but does not check it before ShowInters, so an
  // implementation can be asked to show with the flag false.
  virtual bool GetIntersFlag() = 0;
  virtual void ShowInters() = 0;
  virtual void ShowInters(const std::string& sceneName) = 0;
};

class IVideoAd {
 public:
  virtual ~IVideoAd() = default;
  virtual void ShowVideo(const std::string& sceneName) = 0;
  // The facade calls this form even when the game names a scene; the outcome comes back through
  // the callback given to InitializeSdk.
  virtual void ShowVideo() = 0;
  virtual bool GetVideoFlag() = 0;
};

class IBigNativeAd {
 public:
  virtual ~IBigNativeAd() = default;
  virtual bool GetBigNativeFlag() = 0;
  virtual void ShowBigNative() = 0;
  virtual void HideBigNative() = 0;
};

class IExit {
 public:
  virtual ~IExit() = default;
  virtual void Exit() = 0;
  virtual bool IsSupportExit() = 0;
};

class IGetSubChannel {
 public:
  virtual ~IGetSubChannel() = default;
  // Asked only when an implementation is active; otherwise the facade itself answers UNKNOWN.
  virtual ChannelName GetChannelName() = 0;
};

class IHasGameCounsel {
 public:
  virtual ~IHasGameCounsel() = default;
  virtual bool HasGameCounsel() = 0;
};

class ILogin {
 public:
  virtual ~ILogin() = default;
  // The facade passes both callbacks on unchecked, so either may be empty and must be tested
  // before it is called.
  virtual void Login(Callback success, Callback fail) = 0;
};

/// Initialisation with one argument, or with two.
template <class T, class... U>
requires(sizeof...(U) <= 1) class IInitializeSdk {
 public:
  virtual ~IInitializeSdk() = default;
  // With U left empty, IInitializeSdk<BoolCallback> declares InitializeSdk(BoolCallback); one
  // extra type adds a second parameter.
  virtual void InitializeSdk(T arg, U... more) = 0;
};

/// Analytics events: one named value of three kinds, or a list of alternating keys and values.
class IShuShuDotEventCaller {
 public:
  virtual ~IShuShuDotEventCaller() = default;
  // The type of the third argument picks the overload. A double converts equally well to float and
  // int, so such a call is ambiguous and needs a cast or an f suffix.
  virtual void ShuShuDotEvent(const std::string& eventName, const std::string& data, const std::string& value) = 0;
  virtual void ShuShuDotEvent(const std::string& eventName, const std::string& data, float value) = 0;
  virtual void ShuShuDotEvent(const std::string& eventName, const std::string& data, int value) = 0;
  virtual void ShuShuDotEvent(const std::string& eventName, const DotValues& values) = 0;
};

class IByteDanceRecord {
 public:
  virtual ~IByteDanceRecord() = default;
  virtual bool CanRecord() = 0;
  virtual bool StartRecord() = 0;
  virtual bool StopRecord() = 0;
  virtual bool CanShareRecord() = 0;
  virtual float GetRecordDuration() = 0;
  // Three separate outcomes: success and cancel carry nothing, while fail receives a text.
  virtual void ShareRecord(Callback success, StringCallback fail, Callback cancel, const std::string& title,
                           const std::vector<std::string>& topics) = 0;
  virtual void ClearRecord() = 0;
};

class IHasContactUs {
 public:
  virtual ~IHasContactUs() = default;
  virtual bool HasContactUs() = 0;
};

class IHasMoreGameButton {
 public:
  virtual ~IHasMoreGameButton() = default;
  virtual bool HasMoreGameButton() = 0;
};

class IHasProtocol {
 public:
  virtual ~IHasProtocol() = default;
  virtual bool HasProtocol() = 0;
};

class IOpenProtocol {
 public:
  virtual ~IOpenProtocol() = default;
  virtual void OpenProtocol() = 0;
};

class IOpenMoreGame {
 public:
  virtual ~IOpenMoreGame() = default;
  virtual void OpenMoreGame() = 0;
};

class IOpenReview {
 public:
  virtual ~IOpenReview() = default;
  virtual void OpenReview() = 0;
};

}  // namespace Tarn
