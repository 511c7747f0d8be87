#pragma once
// SimHostSettings: how the simulated Android host answers, read from a small JSON file
// given with --host-config. Every member is optional; an unknown member or a wrong type is
// one error line, so a typo never silently changes the host.
//
//   {"videoReady": true, "intersReady": true, "bigNativeReady": false, "supportExit": true,
//    "channel": 1008, "loginSucceeds": true, "account": "sim-player", "videoResult": "1",
//    "advertSeconds": 1.0}
#include <optional>
#include <string>

namespace evacapp {

struct SimHostSettings {
  bool videoReady = true;
  bool intersReady = true;
  bool bigNativeReady = false;
  bool supportExit = true;
  int channel = 1008;
  bool loginSucceeds = true;
  std::string account = "sim-player";
  /// The code reported after a rewarded video: "1" is a finished one.
  std::string videoResult = "1";
  /// How long the stand-in advert stays up, in real seconds.
  float advertSeconds = 1.0f;

  static std::optional<SimHostSettings> Parse(const std::string& text, std::string& error);
  static std::optional<SimHostSettings> Load(const std::string& path, std::string& error);
};

}  // namespace evacapp
