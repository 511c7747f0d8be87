#pragma once
// PellReceive: the message bridge to the Android host. It sends numbered messages with one
// text to the host, asks the host a few questions that answer at once, and takes the host's
// JSON messages ({"type": code, "msg": text}), handing each to the listener registered for
// it. The host addresses its messages to the scene object "PellReceive", so the bridge
// keeps that name and survives scene changes.
//
// The host's messages are untrusted: anything malformed, oversized, deeply nested, of an
// unknown code or for a listener nobody registered is dropped with at most one log line;
// a login success nobody asked for is dropped too. Account names and archives never reach
// the log in the clear.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "sdk/ad_listener.h"
#include "sdk/login_listener.h"
#include "sdk/pell_call_back.h"

namespace Tarn {

class PellReceive final : public engine::Behaviour {
 public:
  using ADResult = std::function<void()>;

  /// Codes of the messages to the host.
  enum class SendAndroid : int32_t {
    InitSDK = 0,
    Login = 1,
    ShowInterVideo = 3,
    BannerAD = 4,
    ShowRewardedVideo = 5,
    Exit = 8,
    ShowSplash = 11,
    queryGameData = 12,
    OpenMoment = 13,
    HideBanner = 14,
    getBigNativeFlag = 15,
    hideBigNative = 16,
    checkBigNative = 17,
    OpenMoreGame = 18,
    showBigNative = 19,
    UmCustomEvent = 20,
    UmCustomEvents = 21,
    switchAccount = 22,
    onLogout = 23,
    UmRegisterEvent = 24,
    setGameArchive = 25,
    getGameArchive = 26,
  };

  /// Codes of the messages from the host.
  enum class FromAndroid : int32_t {
    InitSDKSuccessful = 0,
    InitSDKFail = 1,
    LoginSuccess = 2,
    LoginFail = 3,
    Exit = 4,
    onResult = 7,
    onResourceResult = 8,
    logoutResult = 9,
    onSwitchAccount = 10,
    getGameArchive = 11,
  };

  /// The scene object the host addresses, and the operation it calls there.
  static constexpr std::string_view kObjectName = "PellReceive";
  static constexpr std::string_view kReceiveOperation = "recieveMessageFromAndroid";
  /// The host's method that takes the game's messages.
  static constexpr std::string_view kHostMethod = "ReciveMessageFromGame";

  /// The bridge of this run: the stored one, else the one on the object "PellReceive",
  /// else a new one on that object (made when missing).
  static PellReceive& GetInstance();

  void Awake() override;
  /// The developer shortcut: A feeds a sample archive to the archive screen, where one is open.
  void Update() override;

  void Login();
  void ShowInters();
  void ShowBanner(const std::string& msg);
  void ShowReward(ADResult Result);
  void Exit();
  void ShowSplash();
  void getDownloadUrl(const std::string& Version);
  void Openforum();
  void HideBanner();
  void hideBigNative();
  void checkBigNative();
  void OpenMoreGame();
  void showBigNative();
  void UmCustomEvent(const std::string& Event);
  void UmCustomEvents(const std::string& Event);
  void switchAccount();
  void onLogout();
  void UmRegisterEvent(const std::string& Event);
  void setGameArchive(const std::string& GameArchiveVersion, const std::string& data);
  void getGameArchive(const std::string& GameArchiveVersion);
  /// The common sender; nothing goes out where no host is installed.
  void SendMessageToAndroid(int Type, const std::string& msg);

  // Questions the host answers at once; without a host every answer is no.
  bool getVideoFlag();
  bool getIntersFlag();
  bool getBigNativeFlag();
  bool isSupportExit();
  /// The store channel code, or -1 (unknown) without a host.
  int requestChannelValue();

  void initADListener(ADListener* listener) { adListener = listener; }
  void initLoginListener(LoginListener* listener) { loginListener = listener; }
  void initQueryGameDataListener(PELLCallBack* listener) { QueryGameDataListener = listener; }
  void initGetGameArchiveListener(PELLCallBack* listener) { GetGameArchive = listener; }

  /// A message from the host, as it arrived.
  void recieveMessageFromAndroid(const std::string& data);
  void Dowork(int Type, const std::string& msg);
  /// A rewarded video ended in a reward: runs and forgets the waiting callbacks.
  void result();
  void CLearAllEvent() { adResult.clear(); }
  void AddAdResult(ADResult callback) { adResult.push_back(std::move(callback)); }
  bool HasAdResult() const { return !adResult.empty(); }

  /// The archive the developer shortcut feeds.
  static std::string SampleArchive();

  void Fields(engine::FieldVisitor& v) override;

  static inline engine::Ref<PellReceive> instance;
  bool isLogin = false;
  engine::Ref<ADListener> adListener;
  engine::Ref<LoginListener> loginListener;
  engine::Ref<PELLCallBack> QueryGameDataListener;
  engine::Ref<PELLCallBack> GetGameArchive;
  std::string UserID;

 private:
  void Send(SendAndroid code, const std::string& msg = "") { SendMessageToAndroid(static_cast<int>(code), msg); }
  static bool Ask(std::string_view question);
  void OnLoginSuccess(const std::string& account);
  void OnLoginFail();
  void OnDataResult(int type, const std::string& msg, const engine::Ref<PELLCallBack>& listener);
  static void Drop(const std::string& reason);

  std::vector<ADResult> adResult;
  /// A login was asked for and not yet answered: only then is a login success believed.
  bool loginAsked_ = false;
};

}  // namespace Tarn
