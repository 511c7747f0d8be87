#pragma once
// Static face of the current engine's random stream.
#include <cstddef>

namespace engine {

class Random {
 public:
  static void InitState(unsigned seed);
  /// Uniform in [0, 1].
  static float value();
  /// Float range, both ends included.
  static float Range(float min, float max);
  /// Whole-number range, upper end excluded.
  static int Range(int min, int max);
  /// One item of a list that is not empty, each as likely; one whole-number draw.
  template <class List>
  static const auto& Pick(const List& items) {
    return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
  }
};

}  // namespace engine
