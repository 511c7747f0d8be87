#pragma once
// A screen backend that writes down the full-screen views the game asks for.
#include <utility>
#include <vector>

#include "platform/render/screen_backend.h"

namespace engine::test_support {

class ScreenRequests final : public ScreenBackend {
 public:
  void RequestFullScreen(int width, int height) override { asked.emplace_back(width, height); }

  std::vector<std::pair<int, int>> asked;  ///< width, height of each request in order
};

}  // namespace engine::test_support
