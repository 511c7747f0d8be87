#pragma once
// SimHost: plays the Android host for the desktop and headless apps (--host sim). It answers
// the game's questions from its settings, shows a short stand-in advert for a rewarded video
// or an interstitial and then reports the video's result, answers login, keeps archives,
// quits on the exit request and, with --host-log, writes every message it receives and
// sends as one JSON line each. Its answers reach the game on the main loop, at the start of
// a frame, as a real host's would.
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/automation/sim_host_settings.h"
#include "platform/host/host_activity.h"
#include "platform/object/ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace evacapp {

class SimHost final : public engine::HostActivity {
 public:
  static constexpr std::string_view kAdvertObject = "SimHostAdvert";

  /// logPath empty: nothing is logged. False from LogOpen when the file cannot be written.
  SimHost(SimHostSettings settings, const std::string& logPath);
  ~SimHost() override;
  SimHost(const SimHost&) = delete;
  SimHost& operator=(const SimHost&) = delete;

  bool LogOpen() const { return logPath_.empty() || log_.good(); }

  void Call(std::string_view method) override;
  void Call(std::string_view method, int code, const std::string& message) override;
  bool AskBool(std::string_view method) override;
  int AskInt(std::string_view method) override;

  /// Hands the game the answers that are due, seconds of real time after the last call.
  void Pump(float seconds);
  /// Hands text to the game at once, as a message of this host; false when the game has no
  /// bridge to take it.
  bool SendToGame(const std::string& text);

 private:
  struct Reply {
    double dueAt;
    std::string text;
  };

  void React(int code, const std::string& message);
  void Answer(const nlohmann::ordered_json& message);
  void ReplyArchive(const std::string& version);
  void ShowAdvert(bool rewarded);
  void EndAdvert();
  void Write(const nlohmann::ordered_json& line);

  SimHostSettings settings_;
  std::string logPath_;
  std::ofstream log_;
  double clock_ = 0.0;
  std::vector<Reply> replies_;
  std::map<std::string, std::string> archives_;
  engine::Ref<engine::GameObject> advert_;
  double advertEndsAt_ = 0.0;
  bool advertRewarded_ = false;
};

}  // namespace evacapp
