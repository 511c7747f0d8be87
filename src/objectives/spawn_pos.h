#pragma once
// Where a wave group's enemies appear, relative to the camera's view.
#include <cstdint>

namespace evacgame {

enum class SpawnPos : int32_t {
  LeftAndRight = 0,  ///< either screen edge, each as likely, picked per enemy
  Right = 1,         ///< the right screen edge
  Left = 2,          ///< the left screen edge
  Middle = 3,        ///< anywhere across the middle of the view, rising out of the ground
};

}  // namespace evacgame
