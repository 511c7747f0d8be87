#pragma once
// WebHaptics: the phone's vibration through the page (navigator.vibrate), for browsers
// that have it; Present says whether this one does.
#include "platform/host/haptics.h"

namespace evacapp {

class WebHaptics final : public engine::HapticsBackend {
 public:
  static bool Present();
  void Vibrate(int milliseconds) override;
};

}  // namespace evacapp
