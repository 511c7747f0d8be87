/*
 * Forwards the sample's login buttons to PellReceive and records the outcome there. Start
 * registers this object as listener; LoginSuccess and LoginFail then set the shared isLogin, while
 * the InitSDK callbacks only log.
 */
#include "sdk/example_login.h"

#include "platform/log/log.h"
#include "sdk/pell_receive.h"

namespace Tarn {

void ExampleLogin::Start() { PellReceive::GetInstance().initLoginListener(this); }

void ExampleLogin::login() { PellReceive::GetInstance().Login(); }

void ExampleLogin::onSwitchAccount() {
  engine::Log::Info("切换账户");
  PellReceive::GetInstance().switchAccount();
}

// Leaves isLogin alone; in this class only the two login results write it.
void ExampleLogin::onLogout() {
  engine::Log::Info("登出账户");
  PellReceive::GetInstance().onLogout();
}

void ExampleLogin::InitSDKSuccessful() { engine::Log::Info("初始化成功"); }
void ExampleLogin::InitSDKFail() { engine::Log::Info("初始化失败"); }

void ExampleLogin::LoginSuccess() {
  engine::Log::Info("登录成功");
  PellReceive::GetInstance().isLogin = true;
}

void ExampleLogin::LoginFail() {
  engine::Log::Info("登录失败");
  PellReceive::GetInstance().isLogin = false;
}

}  // namespace Tarn
