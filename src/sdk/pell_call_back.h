#pragma once
// PELLCallBack: receives a host result that carries data (resources, archives); the base
// ignores it.
#include <string>

#include "platform/object/behaviour.h"

namespace Tarn {

class PELLCallBack : public engine::Behaviour {
 public:
  virtual void onCallBack(int /*type*/, const std::string& /*msg*/) {}
};

}  // namespace Tarn
