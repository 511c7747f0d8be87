#pragma once
// TarnSdk: the one entry point through which the game reaches the host's services (adverts,
// login, the exit dialog, the store channel, analytics). It picks one implementation when it
// is made, forwards each call to that implementation's capability, and answers with the fixed
// answers of a switched-off platform layer when the layer is off or no implementation exists.
//
// One facade lives for the whole run, made on first use of Instance() and kept across scene
// changes. Everything but that creation runs on the main loop.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/component.h"
#include "sdk/app_config.h"
#include "sdk/runtime_platform.h"
#include "sdk/sdk_composites.h"
#include "sdk/sdk_event.h"
#include "sdk/sdk_preference.h"
#include "sdk/sdk_type_registry.h"
#include "sdk/sdk_types.h"
#include "sdk/shu_shu.h"

namespace Tarn {

class TarnSdk final : public engine::Component {
 public:
  /// Full names of the implementations, as registered with SdkTypeRegistry.
  static constexpr std::string_view GOOGLE_SDK_CLASS_NAME = "Tarn.GoogleSdkInstance";
  static constexpr std::string_view PELL_SDK_CLASS_NAME = "Tarn.PellSdkInstance";
  static constexpr std::string_view BYTE_DANCE_SDK_CLASS_NAME = "Tarn.ByteDanceSdkInstance";
  /// Starts every line the platform layer writes to the log.
  static constexpr std::string_view kLogPrefix = "@@##tarnsdk:";

  /// After every rewarded video that ended in a reward.
  static inline SdkEvent<> OnVideoRewardSuccessEvent;
  /// The iOS host paused (true) or resumed (false) the game.
  static inline SdkEvent<bool> OnIOSPauseGameEvent;
  /// No host reports recordings in this build, so this is never raised.
  static inline SdkEvent<> OnRecordCompleteEvent;

  /// The platform whose implementation the facade builds: the build's own, unless an app
  /// (the simulated host) or a test sets it before the facade is first used.
  static inline RuntimePlatform platform = BuildPlatform();

  TarnSdk() = default;
  ~TarnSdk() override;

  /// The facade, made on first use; safe to call from several threads at once.
  static TarnSdk& Instance();
  static bool HasInstance();
  /// Forgets the facade without destroying it; the next Instance() makes another one.
  static void SetInstanceNull();
  static bool IsEnable() { return AppConfig::SDK_ON; }
  static Tarn::SdkType SdkType() { return Tarn::SdkType::Pell; }
  /// Nothing needs building ahead of first use; kept for callers that ask.
  void Build() {}

  /// Shows a rewarded video. The handlers replace those of any earlier video and run at most
  /// once, for the first result; without a host the success handler runs before this returns.
  void ShowVideo(const std::string& sceneName, Callback success, Callback fail = {});
  bool HasVideo();
  void ShowBanner(BannerType bannerType);
  void HideBanner();
  bool HasInters();
  /// The scene name is the advert placement; hosts of this build do not take it.
  void ShowInters(const std::string& sceneName = "unknown");
  bool HasBigNative();
  void ShowBigNative();
  void HideBigNative();
  bool HasExit();
  void Exit();
  bool HasGameCounsel();
  ChannelName GetChannelName();
  void Login(Callback success = {}, Callback fail = {});

  // Review and recording belong to host families this build does not serve.
  void OpenReview() {}
  bool CanRecord() { return false; }
  bool StartRecord() { return false; }
  bool StopRecord() { return true; }
  bool CanShareRecord() { return false; }
  float GetRecordDuration() { return 0.0f; }
  void ShareRecord(Callback /*success*/, StringCallback /*fail*/, Callback /*cancel*/, const std::string& /*title*/,
                   const std::vector<std::string>& /*topics*/) {}
  void ClearRecord() {}

  void DotEvent(const std::string& eventName, const std::string& field, const std::string& value = "");
  void DotEvent(const std::string& eventName, const std::string& field, int value);
  void DotEvent(const std::string& eventName, const std::string& field, float value);
  void DoEventMultiple(const std::string& eventName, const DotValues& keyValues);

  static void InvokeIOSPauseEvent(bool isPause);
  /// A rewarded video ended in a reward: the pending success handler, then the event.
  void InvokeVideoSuccess();
  /// A rewarded video ended without a reward: the pending failure handler.
  void InvokeVideoFail();

  /// Makes the implementation registered under className, handing it the layer's switch.
  /// Throws SdkCreationError when no such type exists or it does not provide T.
  template <class T>
  static std::unique_ptr<T> CreateSdkInstance(std::string_view className);
  static std::string CreationErrorText(std::string_view className, std::string_view typeName);

  void Fields(engine::FieldVisitor& v) override;

 private:
  struct VideoHandlers {
    Callback success;
    Callback fail;
  };

  void Initialise();
  void CreatePellSdk();
  /// The implementation to forward to, or nullptr when the layer answers as switched off.
  IPellSdk* Active() const;
  ShuShu* Sender() const;
  void OnRewardVideoCallBack(bool result);
  /// Ends the pending rewarded video and hands back its handlers.
  VideoHandlers TakeVideoHandlers();
  static void IgnoreStrayResult(std::string_view result);

  SdkPreference _sdkPreference;
  Callback _videoSuccessHandle;
  Callback _videoFailHandle;
  bool _videoPending = false;
  std::unique_ptr<IPellSdk> _pellSdk;
  // Declared after the implementation it calls into, so it goes first.
  std::unique_ptr<ShuShu> _shuShu;

  static inline std::atomic<TarnSdk*> _instance{nullptr};
  static inline std::mutex _lock;
};

template <class T>
std::unique_ptr<T> TarnSdk::CreateSdkInstance(std::string_view className) {
  std::unique_ptr<ISdkInstance> made = SdkTypeRegistry::Global().Create(className, AppConfig::SDK_ON);
  if (dynamic_cast<T*>(made.get()) == nullptr) throw SdkCreationError(CreationErrorText(className, T::kTypeName));
  return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
}

}  // namespace Tarn
