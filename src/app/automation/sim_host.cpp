/*
 * Stands in for the Android side of the game's message bridge. Calls from the game are logged and
 * passed to React, which queues replies, stores archives or opens a mock advert. Replies never go
 * out from inside the game's own call: Pump, called once per frame, advances the clock, closes a
 * finished advert and delivers what is due through SendToGame. The clock moves only in Pump, so
 * advert timing follows the frame deltas it is given.
 */
#include "app/automation/sim_host.h"

#include <algorithm>
#include <utility>

#include "platform/engine/application.h"
#include "platform/object/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "sdk/pell_receive.h"

namespace evacapp {
namespace {

using json = nlohmann::ordered_json;
using Code = Tarn::PellReceive::SendAndroid;
using From = Tarn::PellReceive::FromAndroid;

// Texts from the game may hold any bytes; the log stays valid JSON whatever they are.
std::string LineText(const json& line) { return line.dump(-1, ' ', false, json::error_handler_t::replace); }

json Message(From type, const std::string& msg) { return {{"type", static_cast<int>(type)}, {"msg", msg}}; }

// Anchors at the parent's opposite corners make the child follow the parent's full size.
engine::GameObject* StretchedChild(engine::GameObject* parent, const char* name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent->transform(), false);
  auto* rect = child->AddComponent<engine::UiRect>();
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f};
  return child;
}

}  // namespace

// An empty path leaves the stream closed, which Write takes as logging being off. An existing log
// is overwritten.
SimHost::SimHost(SimHostSettings settings, const std::string& logPath)
    : settings_(std::move(settings)), logPath_(logPath) {
  if (!logPath_.empty()) log_.open(logPath_, std::ios::binary | std::ios::trunc);
}

SimHost::~SimHost() {
  if (engine::GameObject* advert = advert_.Get()) engine::Destroy(advert);
}

void SimHost::Write(const json& line) {
  if (!log_.is_open()) return;
  log_ << LineText(line) << '\n';
  // Flushed per line so that the log is complete up to the last message even if the program dies.
  log_.flush();
}

void SimHost::Call(std::string_view method) { Write({{"dir", "received"}, {"method", method}}); }

void SimHost::Call(std::string_view method, int code, const std::string& message) {
  Write({{"dir", "received"}, {"method", method}, {"code", code}, {"msg", message}});
  React(code, message);
}

// The video and interstitial report not ready while an advert is showing, in line with ShowAdvert,
// which ignores a request then. An unknown question is answered false, and logged like the others.
bool SimHost::AskBool(std::string_view method) {
  bool answer = false;
  if (method == "getVideoFlag") answer = settings_.videoReady && !advert_;
  if (method == "getIntersFlag") answer = settings_.intersReady && !advert_;
  if (method == "getBigNativeFlag") answer = settings_.bigNativeReady;
  if (method == "isSupportExit") answer = settings_.supportExit;
  Write({{"dir", "asked"}, {"question", method}, {"answer", answer}});
  return answer;
}

int SimHost::AskInt(std::string_view method) {
  const int answer = method == "requestChannelValue" ? settings_.channel : 0;
  Write({{"dir", "asked"}, {"question", method}, {"answer", answer}});
  return answer;
}

void SimHost::React(int code, const std::string& message) {
  switch (static_cast<Code>(code)) {
    case Code::Login:
      // Both replies get the same due time; the queue keeps their order, so the game hears that
      // the SDK is ready before it hears the login result.
      Answer(Message(From::InitSDKSuccessful, ""));
      Answer(settings_.loginSucceeds ? Message(From::LoginSuccess, settings_.account) : Message(From::LoginFail, ""));
      return;
    case Code::ShowRewardedVideo:
      ShowAdvert(true);
      return;
    case Code::ShowInterVideo:
      ShowAdvert(false);
      return;
    case Code::Exit:
      engine::Application::Quit(0);
      return;
    case Code::queryGameData:
      Answer(Message(From::onResourceResult,
                     json{{"data", json::array({{{"fileUrl", "https://example.invalid/evac/" + message}}})}}.dump(
                         -1, ' ', false, json::error_handler_t::replace)));
      return;
    case Code::setGameArchive: {
      // The first underscore ends the version: "2_a_b" stores "a_b" under "2". A message without
      // one is ignored, and storing a version again replaces its text.
      const size_t split = message.find('_');
      if (split != std::string::npos) archives_[message.substr(0, split)] = message.substr(split + 1);
      return;
    }
    case Code::getGameArchive:
      ReplyArchive(message);
      return;
    default:
      // Banners, analytics, logout and the rest need no answer; the log keeps them.
      return;
  }
}

// A version never stored still gets a reply, with an empty gameArchive, so the game isn't left
// waiting. The archive is dumped to text because msg is itself a string.
void SimHost::ReplyArchive(const std::string& version) {
  auto stored = archives_.find(version);
  json archive = {{"userId", settings_.account},
                  {"serialNumber", 1},
                  {"gameArchive", stored == archives_.end() ? "" : stored->second},
                  {"createTime", "2021-08-26 17:03:12"},
                  {"updateTime", "2021-08-26 17:03:12"}};
  Answer(Message(From::getGameArchive, archive.dump(-1, ' ', false, json::error_handler_t::replace)));
}

// Due at the current clock, which means the next Pump, even one of zero seconds.
void SimHost::Answer(const json& message) { replies_.push_back({clock_, LineText(message)}); }

void SimHost::ShowAdvert(bool rewarded) {
  // One advert at a time: a second request is dropped and doesn't extend or change the first.
  if (advert_) return;
  engine::GameObject* advert = engine::GameObject::Create(std::string(kAdvertObject));
  // The game may load another scene while the advert shows; without this the load would remove it.
  engine::DontDestroyOnLoad(advert);
  advert->AddComponent<engine::Canvas>()->sortingOrder = 10000;
  auto* cover = StretchedChild(advert, "Cover")->AddComponent<engine::Image>();
  cover->color = {0.08f, 0.08f, 0.12f, 1.0f};
  auto* label = StretchedChild(advert, "Label")->AddComponent<engine::Text>();
  label->fontSize = 48;
  label->color = engine::Color::White();
  label->alignment = engine::TextAlign::MiddleCenter;
  label->SetText(rewarded ? "广告 (模拟) · 看完得奖励" : "广告 (模拟)");
  advert_ = advert;
  advertRewarded_ = rewarded;
  // With the clock at 2.0 and a length of 3 seconds, the advert closes in the first Pump that
  // reaches 5.0.
  advertEndsAt_ = clock_ + settings_.advertSeconds;
}

void SimHost::EndAdvert() {
  if (engine::GameObject* advert = advert_.Get()) engine::Destroy(advert);
  advert_ = nullptr;
  // Only a rewarded video reports a result; an interstitial just closes.
  if (advertRewarded_) Answer(Message(From::onResult, settings_.videoResult));
}

void SimHost::Pump(float seconds) {
  clock_ += seconds;
  // Done before the due replies are collected, so the video's result goes out in this same Pump.
  if (advert_ && clock_ >= advertEndsAt_) EndAdvert();
  // Taken out first: the game may answer a reply with a message that queues the next one.
  std::vector<Reply> due;
  // The stable partition moves due replies to the front without reordering them, so they are sent
  // in the order they were queued.
  auto ready = std::stable_partition(replies_.begin(), replies_.end(),
                                     [this](const Reply& reply) { return reply.dueAt <= clock_; });
  due.assign(std::make_move_iterator(replies_.begin()), std::make_move_iterator(ready));
  replies_.erase(replies_.begin(), ready);
  for (const Reply& reply : due) SendToGame(reply.text);
}

// Used by Pump for queued replies and by scripted host lines, so both appear in the log alike. An
// undelivered text leaves two lines, "sent" and then "dropped", and isn't retried.
bool SimHost::SendToGame(const std::string& text) {
  // Logged first, so what the game sends back while it reads this comes after it.
  Write({{"dir", "sent"}, {"text", text}});
  const bool delivered =
      engine::HostActivity::Deliver(Tarn::PellReceive::kObjectName, Tarn::PellReceive::kReceiveOperation, text);
  if (!delivered) Write({{"dir", "dropped"}, {"reason", "the game has no PellReceive to take it"}});
  return delivered;
}

}  // namespace evacapp
