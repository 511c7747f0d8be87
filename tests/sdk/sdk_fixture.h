/*
 * Lets facade tests see what gets through to the Android side. SdkTest registers a factory for
 * FakePellSdk under the class name the facade looks up, and a test reaches the fake through Fake()
 * once the facade has made it. The fake logs the actions it receives as text lines, answers
 * queries from plain fields, and keeps the callbacks it is given, so the test decides when the
 * host replies. Registry, platform, switch and facade are process-wide, which is why the
 * destructor resets them.
 */
#pragma once
// A pretend Android implementation registered under the real type name, and a fixture that
// gives each test a fresh engine, the layer switched on, the Android platform and no facade.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "sdk/app_config.h"
#include "sdk/sdk_type_registry.h"
#include "sdk/tarn_sdk.h"

namespace Tarn::testing {

class FakePellSdk final : public ISdkInstance, public IPellSdk {
 public:
  explicit FakePellSdk(bool enabled) : madeEnabled(enabled) {}

  // The callback is kept and not run. Video results all come through it, so a test plays the host
  // by calling videoResult(true) or videoResult(false).
  void InitializeSdk(BoolCallback callback) override {
    calls.push_back("InitializeSdk");
    videoResult = std::move(callback);
  }
  void ShowBanner(BannerType bannerType) override {
    calls.push_back("ShowBanner " + std::to_string(static_cast<int>(bannerType)));
  }
  void HideBanner() override { calls.push_back("HideBanner"); }
  // Queries leave no line in calls, so comparing calls shows actions only.
  bool GetIntersFlag() override { return intersFlag; }
  void ShowInters() override { calls.push_back("ShowInters"); }
  void ShowInters(const std::string& sceneName) override { calls.push_back("ShowInters " + sceneName); }
  void ShowVideo(const std::string& sceneName) override { calls.push_back("ShowVideo " + sceneName); }
  void ShowVideo() override { calls.push_back("ShowVideo"); }
  bool GetVideoFlag() override { return videoFlag; }
  bool GetBigNativeFlag() override { return bigNativeFlag; }
  void ShowBigNative() override { calls.push_back("ShowBigNative"); }
  void HideBigNative() override { calls.push_back("HideBigNative"); }
  void Exit() override { calls.push_back("Exit"); }
  bool IsSupportExit() override { return supportExit; }
  ChannelName GetChannelName() override { return channel; }
  bool HasGameCounsel() override { return gameCounsel; }
  void Login(Callback success, Callback fail) override {
    calls.push_back("Login");
    loginSuccess = std::move(success);
    loginFail = std::move(fail);
  }
  void ShuShuDotEvent(const std::string& eventName, const std::string& data, const std::string& value) override {
    calls.push_back("dot " + eventName + " " + data + " string " + value);
  }
  void ShuShuDotEvent(const std::string& eventName, const std::string& data, float value) override {
    // std::to_string writes six decimals, so 1.5f is logged as 1.500000.
    calls.push_back("dot " + eventName + " " + data + " float " + std::to_string(value));
  }
  void ShuShuDotEvent(const std::string& eventName, const std::string& data, int value) override {
    calls.push_back("dot " + eventName + " " + data + " int " + std::to_string(value));
  }
  // Keys and values are separate elements: A, 1, B, true is logged as a list of 4.
  void ShuShuDotEvent(const std::string& eventName, const DotValues& values) override {
    calls.push_back("dot " + eventName + " list of " + std::to_string(values.size()));
  }

  /// How many times the facade made that call.
  long Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

  bool madeEnabled;
  std::vector<std::string> calls;
  // With the flags true by default, a false from HasInters or HasExit cannot have come from an
  // untouched fake.
  bool videoFlag = true;
  bool intersFlag = true;
  bool bigNativeFlag = true;
  bool supportExit = true;
  bool gameCounsel = true;
  ChannelName channel = ChannelName::VIVO;
  BoolCallback videoResult;
  Callback loginSuccess;
  Callback loginFail;
};

class SdkTest : public ::testing::Test {
 protected:
  SdkTest() {
    Registry().Register(std::string(TarnSdk::PELL_SDK_CLASS_NAME), [this](bool enabled) {
      auto fake = std::make_unique<FakePellSdk>(enabled);
      // Ownership leaves with the returned pointer; made only observes, so an entry dangles once
      // the implementation's owner has destroyed it.
      made.push_back(fake.get());
      return std::unique_ptr<ISdkInstance>(std::move(fake));
    });
    TarnSdk::platform = RuntimePlatform::Android;
  }
  // The registered factory captures this, so it must leave the global registry before the fixture
  // is gone.
  ~SdkTest() override {
    if (previousFactory_) {
      Registry().Register(std::string(TarnSdk::PELL_SDK_CLASS_NAME), previousFactory_);
    } else {
      Registry().Unregister(TarnSdk::PELL_SDK_CLASS_NAME);
    }
    TarnSdk::platform = previousPlatform_;
    AppConfig::SDK_ON = true;
    // Runs while the engine member is still alive, since members are destroyed after this body.
    TarnSdk::SetInstanceNull();
  }

  static SdkTypeRegistry& Registry() { return SdkTypeRegistry::Global(); }
  /// The implementation the facade made first.
  FakePellSdk& Fake() { return *made.at(0); }
  void Frame() { engine.Step(1.0f / 60.0f); }

  engine::Engine engine;
  std::vector<FakePellSdk*> made;

 private:
  // Member initialisers run before the constructor body, so this holds the factory from before the
  // fake was registered. Read after Register, it would hold the fake's own factory.
  SdkTypeRegistry::Factory previousFactory_ = Registry().Find(TarnSdk::PELL_SDK_CLASS_NAME);
  RuntimePlatform previousPlatform_ = TarnSdk::platform;
};

}  // namespace Tarn::testing
