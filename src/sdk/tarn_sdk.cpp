#include "sdk/tarn_sdk.h"

#include <utility>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace Tarn {

TarnSdk::~TarnSdk() {
  // A forgotten facade (SetInstanceNull) must not clear the one that replaced it.
  TarnSdk* self = this;
  _instance.compare_exchange_strong(self, nullptr);
}

TarnSdk& TarnSdk::Instance() {
  if (TarnSdk* sdk = _instance.load(std::memory_order_acquire)) return *sdk;
  std::lock_guard guard(_lock);
  if (TarnSdk* sdk = _instance.load(std::memory_order_acquire)) return *sdk;
  auto* sdk = engine::GameObject::Create("TarnSdk")->AddComponent<TarnSdk>();
  // Published before initialising, so an implementation that asks for the facade while it
  // starts gets this one instead of waiting on the lock it is already under.
  _instance.store(sdk, std::memory_order_release);
  sdk->Initialise();
  return *sdk;
}

bool TarnSdk::HasInstance() { return _instance.load(std::memory_order_acquire) != nullptr; }

void TarnSdk::SetInstanceNull() {
  std::lock_guard guard(_lock);
  _instance.store(nullptr, std::memory_order_release);
}

void TarnSdk::Initialise() {
  engine::DontDestroyOnLoad(gameObject());
  if (!AppConfig::SDK_ON) return;
  switch (platform) {
    case RuntimePlatform::Android:
      CreatePellSdk();
      break;
    case RuntimePlatform::IPhonePlayer:  // the iOS implementation is not wired into this build
    case RuntimePlatform::Other:
      break;
  }
}

void TarnSdk::CreatePellSdk() {
  try {
    _pellSdk = CreateSdkInstance<IPellSdk>(PELL_SDK_CLASS_NAME);
  } catch (const SdkCreationError& error) {
    // The game plays on without a host: every call answers as with the layer off.
    engine::Log::Error(std::string(kLogPrefix) + error.what());
    return;
  }
  // The implementation may keep the handler beyond the facade's life (its listener objects
  // survive scene changes), so the handler holds a checked handle, not the facade itself.
  _pellSdk->InitializeSdk([facade = engine::Ref<TarnSdk>(this)](bool result) {
    if (TarnSdk* sdk = facade.Get()) sdk->OnRewardVideoCallBack(result);
  });
  _shuShu = std::make_unique<ShuShu>(_pellSdk.get());
}

std::string TarnSdk::CreationErrorText(std::string_view className, std::string_view typeName) {
  std::string text(className);
  text += " 不可转为 ";
  text += typeName;
  text += ",请检查是否引入";
  text += className;
  return text;
}

IPellSdk* TarnSdk::Active() const { return AppConfig::SDK_ON ? _pellSdk.get() : nullptr; }

ShuShu* TarnSdk::Sender() const { return AppConfig::SDK_ON ? _shuShu.get() : nullptr; }

void TarnSdk::ShowVideo(const std::string& /*sceneName*/, Callback success, Callback fail) {
  _videoSuccessHandle = std::move(success);
  _videoFailHandle = std::move(fail);
  _videoPending = true;
  if (IPellSdk* sdk = Active()) {
    sdk->ShowVideo();
    return;
  }
  // No host plays an advert, so the reward is granted at once.
  if (Callback granted = TakeVideoHandlers().success) granted();
}

bool TarnSdk::HasVideo() {
  IPellSdk* sdk = Active();
  return sdk ? sdk->GetVideoFlag() : true;
}

void TarnSdk::ShowBanner(BannerType bannerType) {
  if (IPellSdk* sdk = Active()) sdk->ShowBanner(bannerType);
}

void TarnSdk::HideBanner() {
  if (IPellSdk* sdk = Active()) sdk->HideBanner();
}

bool TarnSdk::HasInters() {
  IPellSdk* sdk = Active();
  return sdk && sdk->GetIntersFlag();
}

void TarnSdk::ShowInters(const std::string& /*sceneName*/) {
  if (IPellSdk* sdk = Active()) sdk->ShowInters();
}

bool TarnSdk::HasBigNative() {
  IPellSdk* sdk = Active();
  return sdk && sdk->GetBigNativeFlag();
}

void TarnSdk::ShowBigNative() {
  if (IPellSdk* sdk = Active()) sdk->ShowBigNative();
}

void TarnSdk::HideBigNative() {
  if (IPellSdk* sdk = Active()) sdk->HideBigNative();
}

bool TarnSdk::HasExit() {
  IPellSdk* sdk = Active();
  return sdk && sdk->IsSupportExit();
}

void TarnSdk::Exit() {
  if (IPellSdk* sdk = Active()) sdk->Exit();
}

bool TarnSdk::HasGameCounsel() {
  IPellSdk* sdk = Active();
  return sdk && sdk->HasGameCounsel();
}

ChannelName TarnSdk::GetChannelName() {
  IPellSdk* sdk = Active();
  return sdk ? sdk->GetChannelName() : ChannelName::UNKNOWN;
}

void TarnSdk::Login(Callback success, Callback fail) {
  if (IPellSdk* sdk = Active()) {
    sdk->Login(std::move(success), std::move(fail));
    return;
  }
  if (success) success();
}

void TarnSdk::DotEvent(const std::string& eventName, const std::string& field, const std::string& value) {
  if (ShuShu* sender = Sender()) sender->DotEvent(eventName, field, value);
}

void TarnSdk::DotEvent(const std::string& eventName, const std::string& field, int value) {
  if (ShuShu* sender = Sender()) sender->DotEvent(eventName, field, value);
}

void TarnSdk::DotEvent(const std::string& eventName, const std::string& field, float value) {
  if (ShuShu* sender = Sender()) sender->DotEvent(eventName, field, value);
}

void TarnSdk::DoEventMultiple(const std::string& eventName, const DotValues& keyValues) {
  if (ShuShu* sender = Sender()) sender->DotEvent(eventName, keyValues);
}

void TarnSdk::InvokeIOSPauseEvent(bool isPause) { OnIOSPauseGameEvent.Invoke(isPause); }

void TarnSdk::OnRewardVideoCallBack(bool result) {
  if (result) {
    InvokeVideoSuccess();
  } else {
    InvokeVideoFail();
  }
}

// A result settles its video: a repeated or late report from the host must not grant the
// reward a second time, so handlers are dropped once they have run.
void TarnSdk::InvokeVideoSuccess() {
  if (!_videoPending) {
    IgnoreStrayResult("success");
    return;
  }
  if (Callback success = TakeVideoHandlers().success) success();
  OnVideoRewardSuccessEvent.Invoke();
}

void TarnSdk::InvokeVideoFail() {
  if (!_videoPending) {
    IgnoreStrayResult("failure");
    return;
  }
  if (Callback fail = TakeVideoHandlers().fail) fail();
}

TarnSdk::VideoHandlers TarnSdk::TakeVideoHandlers() {
  _videoPending = false;
  return {std::exchange(_videoSuccessHandle, nullptr), std::exchange(_videoFailHandle, nullptr)};
}

void TarnSdk::IgnoreStrayResult(std::string_view result) {
  engine::Log::Warning(std::string(kLogPrefix) + "rewarded video " + std::string(result) +
                       " arrived with no video waiting; ignored");
}

void TarnSdk::Fields(engine::FieldVisitor& v) { v("_sdkPreference", _sdkPreference); }

}  // namespace Tarn
