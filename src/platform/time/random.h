#pragma once
// Static face of the current engine's random stream.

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
};

}  // namespace engine
