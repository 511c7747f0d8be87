#pragma once
// A host that records what the game sends and answers questions as a test sets, and a
// fixture that runs the real Android implementation against it: a fresh engine, the layer
// on, the Android platform and no facade yet.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/host/host_activity.h"
#include "platform/log/log.h"
#include "sdk/app_config.h"
#include "sdk/pell_receive.h"
#include "sdk/pell_sdk_instance.h"
#include "sdk/sdk_type_registry.h"
#include "sdk/tarn_sdk.h"

namespace Tarn::testing {

class RecordingHost final : public engine::HostActivity {
 public:
  void Call(std::string_view method) override { plainCalls.emplace_back(method); }
  void Call(std::string_view method, int code, const std::string& message) override {
    EXPECT_EQ(method, PellReceive::kHostMethod);
    sent.emplace_back(code, message);
  }
  bool AskBool(std::string_view method) override { return answers[std::string(method)]; }
  int AskInt(std::string_view method) override {
    EXPECT_EQ(method, "requestChannelValue");
    return channel;
  }

  /// Codes sent so far, in order.
  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const auto& message : sent) codes.push_back(message.first);
    return codes;
  }

  std::vector<std::pair<int, std::string>> sent;
  std::vector<std::string> plainCalls;
  std::map<std::string, bool> answers = {
      {"getVideoFlag", true}, {"getIntersFlag", true}, {"getBigNativeFlag", true}, {"isSupportExit", true}};
  int channel = 1008;
};

class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() {
    PellSdkInstance::Register(SdkTypeRegistry::Global());
    TarnSdk::platform = RuntimePlatform::Android;
    engine::HostActivity::Install(&host);
  }
  ~BridgeTest() override {
    engine::HostActivity::Install(nullptr);
    TarnSdk::platform = previousPlatform_;
    AppConfig::SDK_ON = true;
    TarnSdk::SetInstanceNull();
  }

  /// The facade, made on the Android implementation.
  TarnSdk& Sdk() { return TarnSdk::Instance(); }
  /// A text from the host, as the host hands it to the bridge.
  void FromHost(const std::string& text) { PellReceive::GetInstance().recieveMessageFromAndroid(text); }
  void Frame() { engine.Step(1.0f / 60.0f); }

  engine::Engine engine;
  RecordingHost host;
  engine::LogCapture log;

 private:
  RuntimePlatform previousPlatform_ = TarnSdk::platform;
};

}  // namespace Tarn::testing
