#pragma once
// ExampleLogin: the sample screen's login buttons and its login listener.
#include "sdk/login_listener.h"

namespace Tarn {

class ExampleLogin final : public LoginListener {
 public:
  void Start() override;

  void login();
  void onSwitchAccount();
  void onLogout();

  void InitSDKSuccessful() override;
  void InitSDKFail() override;
  void LoginSuccess() override;
  void LoginFail() override;
};

}  // namespace Tarn
