#pragma once
// Back: a button of the platform layer's sample screens that leads back to their first
// screen, "main", at once.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"

namespace evacgame {

class Back : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> Backbtn;  ///< its own button, found when it starts

  void Start() override;
};

}  // namespace evacgame
