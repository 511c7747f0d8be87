/*
 * Implements the SDK's Android side on top of the PellReceive bridge. Requests are forwarded to
 * the bridge singleton, and answers come back through listener components that InitializeSdk
 * creates on a persistent object. Those listeners hold lambdas that capture this instance, which
 * then runs the game's stored video and login handlers. InitializeSdk must therefore run before a
 * login or video result can reach the game. Analytics take a separate path: each event is built
 * into JSON text and sent as a custom event, with no answer expected.
 */
#include "sdk/pell_sdk_instance.h"

#include <memory>

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "sdk/exit_btn_checker.h"
#include "sdk/pell_receive.h"
#include "sdk/pell_receive_extension.h"
#include "sdk/tarn_sdk.h"

namespace Tarn {

// Stores a factory under the class name; an instance is built only when the registry calls it.
void PellSdkInstance::Register(SdkTypeRegistry& registry) {
  registry.Register(std::string(TarnSdk::PELL_SDK_CLASS_NAME),
                    [](bool isEnable) { return std::make_unique<PellSdkInstance>(isEnable); });
}

PellSdkInstance::~PellSdkInstance() {
  // The listener object outlives this implementation; its handlers must not call into it.
  if (PellSdkADListener* ad = _adListener.Get()) ad->Initialize({});
  // Get yields null when InitializeSdk never ran, so there is then nothing to detach.
  if (PellSdkLoginListener* login = _loginListener.Get()) login->Initialize({});
}

// Handlers are set on the listeners before the bridge learns of them, so no result can arrive at
// an unprepared listener. Each call creates another listener object and points the bridge at the
// newest, so one call per instance is the expected use.
void PellSdkInstance::InitializeSdk(BoolCallback callback) {
  _videoCallBackHandle = std::move(callback);
  PellReceive& bridge = PellReceive::GetInstance();
  engine::GameObject* listeners = engine::GameObject::Create("PellSdkADListener");
  engine::DontDestroyOnLoad(listeners);
  auto* ad = listeners->AddComponent<PellSdkADListener>();
  ad->Initialize([this](bool result) { OnVideoCallBack(result); });
  auto* login = listeners->AddComponent<PellSdkLoginListener>();
  login->Initialize([this](bool result) { OnLoginResult(result); });
  listeners->AddComponent<ExitBtnChecker>();
  _adListener = ad;
  _loginListener = login;
  bridge.initADListener(ad);
  bridge.initLoginListener(login);
}

void PellSdkInstance::ShowBanner(BannerType bannerType) {
  // The banner type travels as its enum number in decimal text, so a value of 2 is sent as "2".
  PellReceive::GetInstance().ShowBanner(std::to_string(static_cast<int>(bannerType)));
}

void PellSdkInstance::HideBanner() { PellReceive::GetInstance().HideBanner(); }
bool PellSdkInstance::GetIntersFlag() { return PellReceive::GetInstance().getIntersFlag(); }
void PellSdkInstance::ShowInters() { PellReceive::GetInstance().ShowInters(); }
void PellSdkInstance::ShowInters(const std::string& /*sceneName*/) { ShowInters(); }
bool PellSdkInstance::GetBigNativeFlag() { return PellReceive::GetInstance().getBigNativeFlag(); }
void PellSdkInstance::ShowBigNative() { PellReceive::GetInstance().showBigNative(); }
void PellSdkInstance::HideBigNative() { PellReceive::GetInstance().hideBigNative(); }
bool PellSdkInstance::GetVideoFlag() { return PellReceive::GetInstance().getVideoFlag(); }
void PellSdkInstance::ShowVideo() {
  // The queued callback is empty because the outcome reaches the game through OnVideoCallBack,
  // which reports failure as well as success. When no video is available, neither is called.
  PellReceive::GetInstance().ShowReward([] {});
}
void PellSdkInstance::ShowVideo(const std::string& /*sceneName*/) { ShowVideo(); }
void PellSdkInstance::Exit() { PellReceive::GetInstance().Exit(); }
bool PellSdkInstance::IsSupportExit() { return PellReceive::GetInstance().isSupportExit(); }
ChannelName PellSdkInstance::GetChannelName() {
  return PellReceiveExtension::GetChannelName(PellReceive::GetInstance());
}
// Asks the host on every call; any channel other than HUA_WEI_FOREIGN counts as having it,
// unlisted codes included.
bool PellSdkInstance::HasGameCounsel() { return GetChannelName() != ChannelName::HUA_WEI_FOREIGN; }

void PellSdkInstance::Login(Callback success, Callback fail) {
  // Both handlers are stored before the request is sent, ready for an immediate answer. A second
  // Login replaces them, so the earlier caller's handlers no longer run.
  _loginSuccess = std::move(success);
  _loginFail = std::move(fail);
  DebugLog("Login");
  PellReceive::GetInstance().Login();
}

void PellSdkInstance::OnVideoCallBack(bool result) {
  if (_videoCallBackHandle) _videoCallBackHandle(result);
}

void PellSdkInstance::OnLoginResult(bool result) {
  // The handlers are kept after use, so a further result runs the matching one again.
  const Callback& handler = result ? _loginSuccess : _loginFail;
  if (handler) handler();
}

void PellSdkInstance::Report(const std::string& text) { PellReceive::GetInstance().UmCustomEvent(text); }

void PellSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& data, const std::string& value) {
  Report(_reportDataCreator.CreateReportJson(eventName, data, value));
}

void PellSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& data, float value) {
  Report(_reportDataCreator.CreateReportJson(eventName, data, value));
}

void PellSdkInstance::ShuShuDotEvent(const std::string& eventName, const std::string& data, int value) {
  Report(_reportDataCreator.CreateReportJson(eventName, data, value));
}

void PellSdkInstance::ShuShuDotEvent(const std::string& eventName, const DotValues& values) {
  // Values must alternate key and value, so an odd count means a broken pair: gun, g1, coins has
  // three entries and is refused. An empty list passes this check.
  if (values.size() % 2 != 0) {
    engine::Log::Warning(std::string(TarnSdk::kLogPrefix) + "analytics event " + eventName +
                         " has a key without a value; not sent");
    return;
  }
  Report(_reportDataCreator.CreateReportJson(eventName, values));
}

}  // namespace Tarn
