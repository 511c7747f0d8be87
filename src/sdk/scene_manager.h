#pragma once
// sceneManager: the sample screens' buttons that open another sample screen.
#include <string>

#include "platform/object/behaviour.h"

namespace Tarn {

class sceneManager final : public engine::Behaviour {
 public:
  void OpenScene(const std::string& sceneName);
};

}  // namespace Tarn
