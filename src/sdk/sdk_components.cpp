/*
 * Binds C++ types and methods to the text names by which content and hosts reach them, then offers
 * the Android implementation to the facade. RegisterSdkComponents is the entry point and adds the
 * sample screens' components through a local helper. Components go into the registry passed in,
 * but the implementation goes into the process-wide SdkTypeRegistry. This has to run before the
 * facade is first used, because the facade looks its implementation up by name once, while it
 * initialises.
 */
#include "sdk/sdk_components.h"

#include "platform/content/component_registry.h"
#include "sdk/example_ad.h"
#include "sdk/example_login.h"
#include "sdk/example_quit.h"
#include "sdk/examplequery_game_date.h"
#include "sdk/exit_btn_checker.h"
#include "sdk/game_archive.h"
#include "sdk/ios_sdk_call_back.h"
#include "sdk/pell_receive.h"
#include "sdk/pell_sdk_ad_listener.h"
#include "sdk/pell_sdk_instance.h"
#include "sdk/pell_sdk_login_listener.h"
#include "sdk/scene_manager.h"
#include "sdk/tarn_sdk.h"

namespace Tarn {

namespace {

// The sample screens' components, which drive every host message by buttons.
void RegisterSampleComponents(engine::ComponentRegistry& registry) {
  // Each string is the name used from outside C++, so renaming a method leaves its string as it
  // is. Spellings such as Showinter must match whatever refers to them.
  registry.Register<ExampleAd>("ExampleAd")
      .Method("ShowBanner", &ExampleAd::ShowBanner)
      .Method("HideBanner", &ExampleAd::HideBanner)
      .Method("ShowSplash", &ExampleAd::ShowSplash)
      .Method("ShowReward", &ExampleAd::ShowReward)
      .Method("Showinter", &ExampleAd::Showinter);
  registry.Register<ExampleLogin>("ExampleLogin")
      .Method("login", &ExampleLogin::login)
      .Method("onSwitchAccount", &ExampleLogin::onSwitchAccount)
      .Method("onLogout", &ExampleLogin::onLogout);
  registry.Register<ExampleQuit>("ExampleQuit").Method("Quit", &ExampleQuit::Quit);
  registry.Register<ExamplequeryGameDate>("ExamplequeryGameDate")
      .Method("getDownloadUrl", &ExamplequeryGameDate::getDownloadUrl);
  registry.Register<GameArchive>("GameArchive")
      .Method("SetArchive", &GameArchive::SetArchive)
      .Method("GetArchive", &GameArchive::GetArchive);
  // OpenScene takes a string, so the scene to open is supplied by the caller and not fixed here.
  registry.Register<sceneManager>("sceneManager").Method("OpenScene", &sceneManager::OpenScene);
}

}  // namespace

// A second call with another component registry fills that one too, but finds the implementation
// already in the global registry and leaves it.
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
  // The two listeners are registered by type name alone, with no methods bound: their answers
  // arrive through C++ calls, not by method name.
  registry.Register<PellSdkADListener>("PellSdkADListener");
  registry.Register<PellSdkLoginListener>("PellSdkLoginListener");
  // Registered without a platform check, so the type is known in Android builds as well.
  registry.Register<IOSSdkCallBack>("IOSSdkCallBack")
      .Method("VideoPlaybackComplete", &IOSSdkCallBack::VideoPlaybackComplete)
      .Method("IntersPlaybackComplete", &IOSSdkCallBack::IntersPlaybackComplete)
      .Method("StopGame", &IOSSdkCallBack::StopGame)
      .Method("ResumeGame", &IOSSdkCallBack::ResumeGame);
  RegisterSampleComponents(registry);
  // Kept where one is there already: a test's stand-in implementation goes first.
  if (!SdkTypeRegistry::Global().Find(TarnSdk::PELL_SDK_CLASS_NAME))
    PellSdkInstance::Register(SdkTypeRegistry::Global());
}

}  // namespace Tarn
