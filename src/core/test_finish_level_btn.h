#pragma once
// TestFinishLevelBtn: a test button that wins the level at once.
#include "platform/object/behaviour.h"

namespace evacgame {

class TestFinishLevelBtn : public engine::Behaviour {
 public:
  void FinishLevel();
};

}  // namespace evacgame
