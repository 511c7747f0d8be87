/*
 * Carries traffic between the game and the Android host. Outgoing calls become a numeric code and
 * a text that pass through Send to the current HostActivity. Incoming text is parsed into a
 * HostMessage, and Dowork routes it by code to the login, advert or data listener. Two pieces of
 * state link requests to answers: loginAsked_ for logins and the adResult list for rewarded
 * videos. Listeners are held as Refs and looked up at each delivery, so a missing one is skipped
 * or logged.
 */
#include "sdk/pell_receive.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/content/field_visitor.h"
#include "platform/host/host_activity.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/log/printable_text.h"
#include "platform/object/game_object.h"
#include "sdk/host_message.h"

namespace Tarn {
namespace {

constexpr std::string_view kTag = "QDVSDK ";

// Enough of an account to tell two apart in a log, never enough to use it.
std::string MaskedAccount(const std::string& account) {
  constexpr size_t kShown = 2;
  // Four characters or fewer are starred out whole, since showing two at each end would reveal
  // them all. Longer names keep their length: "abcdef" becomes "ab**ef".
  if (account.size() <= kShown * 2) return std::string(account.size(), '*');
  return account.substr(0, kShown) + std::string(account.size() - kShown * 2, '*') +
         account.substr(account.size() - kShown);
}

void Info(std::string_view text) { engine::Log::Info(std::string(kTag) + std::string(text)); }

}  // namespace

PellReceive& PellReceive::GetInstance() {
  if (PellReceive* bridge = instance.Get()) return *bridge;
  engine::GameObject* object = engine::GameObject::Find(kObjectName);
  if (!object) object = engine::GameObject::Create(std::string(kObjectName));
  PellReceive* bridge = object->GetComponent<PellReceive>();
  if (!bridge) bridge = object->AddComponent<PellReceive>();
  // Stored so later calls skip the scene search; once the Ref yields nothing, the search runs
  // again.
  instance = bridge;
  return *bridge;
}

// Renames whatever object carries the bridge, because the host finds it by that name, and keeps it
// across scene loads.
void PellReceive::Awake() {
  gameObject()->SetName(std::string(kObjectName));
  engine::DontDestroyOnLoad(gameObject());
}

void PellReceive::Update() {
  if (!GetGameArchive || !engine::InputSystem::Current().GetKeyDown(engine::KeyCode::A)) return;
  // Enters at Dowork, past the JSON envelope check, so the sample reaches the listener by the same
  // route as a real archive.
  Dowork(static_cast<int>(FromAndroid::getGameArchive), SampleArchive());
}

// ordered_json keeps the members in the order written here, where the plain json type would sort
// them by key.
std::string PellReceive::SampleArchive() {
  nlohmann::ordered_json sample = {{"userId", "100000000000000000000001"},
                                   {"serialNumber", 1},
                                   {"gameArchive", "你真棒!"},
                                   {"createTime", "2021-08-26 17:03:12"},
                                   {"updateTime", "2021-08-26 17:03:12"}};
  return sample.dump();
}

void PellReceive::Login() {
  // Set before the message goes out, so an answer delivered during the send itself is still
  // accepted.
  loginAsked_ = true;
  Info("Login 请求登录");
  Send(SendAndroid::Login);
}

// The host is asked first; when it says no, or there is no host, nothing is sent and the caller is
// not told.
void PellReceive::ShowInters() {
  if (getIntersFlag()) Send(SendAndroid::ShowInterVideo);
}

void PellReceive::ShowBanner(const std::string& msg) { Send(SendAndroid::BannerAD, msg); }

// Queues the callback and then requests the video, so the callback is in place before any result.
// Clearing first drops callbacks left from an earlier video, so one reward cannot run both. If no
// video is available it returns early, leaving the old list untouched and never running Result.
void PellReceive::ShowReward(ADResult Result) {
  if (!getVideoFlag()) return;
  CLearAllEvent();
  AddAdResult(std::move(Result));
  Send(SendAndroid::ShowRewardedVideo);
}

void PellReceive::Exit() { Send(SendAndroid::Exit); }
void PellReceive::ShowSplash() { Send(SendAndroid::ShowSplash); }
void PellReceive::getDownloadUrl(const std::string& Version) { Send(SendAndroid::queryGameData, Version); }
void PellReceive::Openforum() { Send(SendAndroid::OpenMoment); }
void PellReceive::HideBanner() { Send(SendAndroid::HideBanner); }
void PellReceive::hideBigNative() { Send(SendAndroid::hideBigNative); }
void PellReceive::checkBigNative() { Send(SendAndroid::checkBigNative); }
void PellReceive::OpenMoreGame() { Send(SendAndroid::OpenMoreGame); }
void PellReceive::showBigNative() { Send(SendAndroid::showBigNative); }
void PellReceive::UmCustomEvent(const std::string& Event) { Send(SendAndroid::UmCustomEvent, Event); }
void PellReceive::UmCustomEvents(const std::string& Event) { Send(SendAndroid::UmCustomEvents, Event); }

void PellReceive::switchAccount() {
  Info("switchAccount 请求切换账户");
  Send(SendAndroid::switchAccount);
}

void PellReceive::onLogout() {
  Info("onLogout 请求登出");
  Send(SendAndroid::onLogout);
}

void PellReceive::UmRegisterEvent(const std::string& Event) { Send(SendAndroid::UmRegisterEvent, Event); }

void PellReceive::setGameArchive(const std::string& GameArchiveVersion, const std::string& data) {
  // Version and data share one text, joined by an underscore: "1" and "1111" go out as "1_1111".
  Send(SendAndroid::setGameArchive, GameArchiveVersion + "_" + data);
}

void PellReceive::getGameArchive(const std::string& GameArchiveVersion) {
  Send(SendAndroid::getGameArchive, GameArchiveVersion);
}

void PellReceive::SendMessageToAndroid(int Type, const std::string& msg) {
  if (engine::HostActivity* host = engine::HostActivity::Current()) host->Call(kHostMethod, Type, msg);
}

bool PellReceive::Ask(std::string_view question) {
  engine::HostActivity* host = engine::HostActivity::Current();
  // False means either that the host said no or that there is no host; callers cannot tell the two
  // apart.
  return host && host->AskBool(question);
}

bool PellReceive::getVideoFlag() { return Ask("getVideoFlag"); }
bool PellReceive::getIntersFlag() { return Ask("getIntersFlag"); }
bool PellReceive::getBigNativeFlag() { return Ask("getBigNativeFlag"); }
bool PellReceive::isSupportExit() { return Ask("isSupportExit"); }

int PellReceive::requestChannelValue() {
  engine::HostActivity* host = engine::HostActivity::Current();
  return host ? host->AskInt("requestChannelValue") : -1;
}

void PellReceive::recieveMessageFromAndroid(const std::string& data) {
  std::string reason;
  std::optional<HostMessage> message = HostMessage::Parse(data, reason);
  if (!message) {
    Drop(reason);
    return;
  }
  Dowork(message->type, message->msg);
}

void PellReceive::Dowork(int Type, const std::string& msg) {
  // The enum has a fixed 32-bit base, so casting any code is well defined. Every listed case
  // returns, which leaves only unlisted codes to reach the Drop after the switch.
  switch (static_cast<FromAndroid>(Type)) {
    case FromAndroid::InitSDKSuccessful:
      Info("InitSDK 调用成功");
      if (LoginListener* listener = loginListener.Get()) listener->InitSDKSuccessful();
      return;
    case FromAndroid::InitSDKFail:
      Info("InitSDK 调用失败");
      if (LoginListener* listener = loginListener.Get()) listener->InitSDKFail();
      return;
    case FromAndroid::LoginSuccess:
      OnLoginSuccess(msg);
      return;
    // A logout or an account switch ends the current login, so both are reported to the listener
    // as a failed login.
    case FromAndroid::LoginFail:
    case FromAndroid::logoutResult:
    case FromAndroid::onSwitchAccount:
      OnLoginFail();
      return;
    case FromAndroid::onResult:
      if (ADListener* listener = adListener.Get()) {
        // The text is passed on unread; PellSdkADListener decides whether it means success, then
        // calls back into result or CLearAllEvent.
        listener->RewardVideo(msg);
      } else {
        Drop("a video result with no advert listener");
      }
      return;
    case FromAndroid::onResourceResult:
      engine::Log::Info("msg::::::::::下载" + engine::PrintableLine(msg, engine::kMaxExcerptBytes));
      OnDataResult(Type, msg, QueryGameDataListener);
      return;
    case FromAndroid::getGameArchive:
      // An archive is the player's data: its size is logged, not its content.
      engine::Log::Info("msg::::::::::存档(" + std::to_string(msg.size()) + " bytes)");
      OnDataResult(Type, msg, GetGameArchive);
      return;
    // Accepted without any action; listed so that it is not logged as an unknown type.
    case FromAndroid::Exit:
      return;
  }
  Drop("unknown type " + std::to_string(Type));
}

void PellReceive::OnLoginSuccess(const std::string& account) {
  if (!loginAsked_) {
    Drop("a login success with no login asked for");
    return;
  }
  // Cleared before the listener runs, so a second success for the same request is dropped, while a
  // listener that calls Login again keeps its new request.
  loginAsked_ = false;
  Info("Login 调用成功");
  Info("账号为::::" + MaskedAccount(account));
  if (LoginListener* listener = loginListener.Get()) listener->LoginSuccess();
}

// Unlike a success, a failure needs no pending request: it reaches the listener even when no login
// was asked for.
void PellReceive::OnLoginFail() {
  loginAsked_ = false;
  Info("Login 调用失败");
  if (LoginListener* listener = loginListener.Get()) listener->LoginFail();
}

void PellReceive::OnDataResult(int type, const std::string& msg, const engine::Ref<PELLCallBack>& listener) {
  if (PELLCallBack* callBack = listener.Get()) {
    callBack->onCallBack(type, msg);
  } else {
    Drop("type " + std::to_string(type) + " with no listener registered for it");
  }
}

void PellReceive::result() {
  if (adResult.empty()) return;
  // Taken out first: a callback may start the next video, which refills the list.
  std::vector<ADResult> waiting = std::exchange(adResult, {});
  for (ADResult& callback : waiting) {
    if (callback) callback();
  }
  // The list is empty here unless a callback queued another; if one called ShowReward and a video
  // was available, its new entry stays for the next result.
  if (adResult.empty()) engine::Log::Info("清除成功");
}

void PellReceive::Drop(const std::string& reason) {
  engine::Log::Warning("PellReceive: dropped a host message: " + reason);
}

// Only these two fields are visited; the pending callbacks and loginAsked_ are left out.
void PellReceive::Fields(engine::FieldVisitor& v) {
  v("isLogin", isLogin);
  v("UserID", UserID);
}

}  // namespace Tarn
