#pragma once
// LoginListener: receives the host's answers to initialisation and login.
#include "platform/object/behaviour.h"

namespace Tarn {

class LoginListener : public engine::Behaviour {
 public:
  virtual void InitSDKSuccessful() = 0;
  virtual void InitSDKFail() = 0;
  virtual void LoginSuccess() = 0;
  virtual void LoginFail() = 0;
};

}  // namespace Tarn
