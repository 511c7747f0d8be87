/*
 * Each answer updates the bridge's isLogin flag; success and failure are also passed to
 * OnLoginResult, which may be empty and is then skipped.
 */
#include "sdk/pell_sdk_login_listener.h"

#include "sdk/pell_receive.h"

namespace Tarn {

void PellSdkLoginListener::InitSDKFail() { PellReceive::GetInstance().isLogin = false; }

void PellSdkLoginListener::LoginSuccess() {
  if (OnLoginResult) OnLoginResult(true);
  PellReceive::GetInstance().isLogin = true;
}

void PellSdkLoginListener::LoginFail() {
  PellReceive& bridge = PellReceive::GetInstance();
  // Cleared before the handler runs, so a handler that reads the flag already sees the failed
  // state.
  bridge.isLogin = false;
  bridge.onLogout();
  if (OnLoginResult) OnLoginResult(false);
}

}  // namespace Tarn
