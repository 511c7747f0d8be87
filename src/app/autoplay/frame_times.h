#pragma once
// FrameTimes: the lengths of many frame steps, kept as a histogram of fixed size so that a
// long run's own record does not grow the memory it is measuring.
#include <array>
#include <chrono>
#include <cstdint>

namespace evacapp {

class FrameTimes {
 public:
  void Add(std::chrono::nanoseconds length);
  /// The length in milliseconds that fraction (0..1) of the frames took at most; 0
  /// without frames.
  double Percentile(double fraction) const;
  double MaxMs() const { return maxMs_; }
  std::uint64_t count() const { return count_; }

 private:
  static constexpr double kBucketMs = 0.01;
  static constexpr int kBuckets = 20000;  // 200 ms; longer ones share the last bucket
  std::array<std::uint64_t, kBuckets> buckets_{};
  std::uint64_t count_ = 0;
  double maxMs_ = 0.0;
};

}  // namespace evacapp
