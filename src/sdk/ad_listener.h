#pragma once
// ADListener: receives the host's rewarded-video result ("1" for a finished video).
#include <string>

#include "platform/object/behaviour.h"

namespace Tarn {

class ADListener : public engine::Behaviour {
 public:
  virtual void RewardVideo(const std::string& code) = 0;
};

}  // namespace Tarn
