#pragma once
// PellSdkLoginListener: turns the host's login answers into the Android implementation's
// login result and keeps the bridge's login flag. A failed login always answers the host
// with a logout request, so both sides agree that nobody is logged in.
#include "sdk/login_listener.h"
#include "sdk/sdk_types.h"

namespace Tarn {

class PellSdkLoginListener final : public LoginListener {
 public:
  void Initialize(BoolCallback onLoginResult) { OnLoginResult = std::move(onLoginResult); }

  void InitSDKSuccessful() override {}
  void InitSDKFail() override;
  void LoginSuccess() override;
  void LoginFail() override;

  BoolCallback OnLoginResult;
};

}  // namespace Tarn
