#pragma once
// ExitBtnChecker: hands the back key (escape) to the host's own exit dialog, where the host
// has one. Without such a dialog the key does nothing here.
#include "platform/object/behaviour.h"

namespace Tarn {

class ExitBtnChecker final : public engine::Behaviour {
 public:
  void Update() override;
};

}  // namespace Tarn
