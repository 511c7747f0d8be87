#pragma once
// ExampleQuit: the sample screen's button that asks the host for its exit dialog.
#include "platform/object/behaviour.h"

namespace Tarn {

class ExampleQuit final : public engine::Behaviour {
 public:
  void Quit();
};

}  // namespace Tarn
