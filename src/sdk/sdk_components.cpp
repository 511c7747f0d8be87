#include "sdk/sdk_components.h"

#include "platform/content/component_registry.h"
#include "sdk/exit_btn_checker.h"
#include "sdk/ios_sdk_call_back.h"
#include "sdk/pell_receive.h"
#include "sdk/pell_sdk_ad_listener.h"
#include "sdk/pell_sdk_instance.h"
#include "sdk/pell_sdk_login_listener.h"
#include "sdk/tarn_sdk.h"

namespace Tarn {

void RegisterSdkComponents(engine::ComponentRegistry& registry) {
  registry.Register<ExitBtnChecker>("ExitBtnChecker");
  // The hosts reach these by name: the Android host delivers its messages to the bridge,
  // the iOS host calls the callback object.
  registry.Register<PellReceive>("PellReceive")
      .Method("recieveMessageFromAndroid", &PellReceive::recieveMessageFromAndroid)
      .Method("Login", &PellReceive::Login)
      .Method("ShowInters", &PellReceive::ShowInters)
      .Method("ShowBanner", &PellReceive::ShowBanner)
      .Method("HideBanner", &PellReceive::HideBanner)
      .Method("Exit", &PellReceive::Exit)
      .Method("switchAccount", &PellReceive::switchAccount)
      .Method("onLogout", &PellReceive::onLogout)
      .Method("getGameArchive", &PellReceive::getGameArchive);
  registry.Register<PellSdkADListener>("PellSdkADListener");
  registry.Register<PellSdkLoginListener>("PellSdkLoginListener");
  registry.Register<IOSSdkCallBack>("IOSSdkCallBack")
      .Method("VideoPlaybackComplete", &IOSSdkCallBack::VideoPlaybackComplete)
      .Method("IntersPlaybackComplete", &IOSSdkCallBack::IntersPlaybackComplete)
      .Method("StopGame", &IOSSdkCallBack::StopGame)
      .Method("ResumeGame", &IOSSdkCallBack::ResumeGame);
  // Kept where one is there already: a test's stand-in implementation goes first.
  if (!SdkTypeRegistry::Global().Find(TarnSdk::PELL_SDK_CLASS_NAME))
    PellSdkInstance::Register(SdkTypeRegistry::Global());
}

}  // namespace Tarn
