/*
 * Sorts frame lengths into 0.01 ms buckets, then finds a percentile by adding up the counts from
 * the shortest bucket until enough frames are covered.
 */
#include "app/autoplay/frame_times.h"

#include <algorithm>
#include <cmath>

namespace evacapp {

void FrameTimes::Add(std::chrono::nanoseconds length) {
  const double ms = std::chrono::duration<double, std::milli>(length).count();
  const int bucket = std::clamp(static_cast<int>(ms / kBucketMs), 0, kBuckets - 1);
  ++buckets_[static_cast<size_t>(bucket)];
  ++count_;
  maxMs_ = std::max(maxMs_, ms);
}

double FrameTimes::Percentile(double fraction) const {
  if (count_ == 0) return 0.0;
  const auto wanted = static_cast<std::uint64_t>(std::ceil(fraction * static_cast<double>(count_)));
  std::uint64_t seen = 0;
  for (int bucket = 0; bucket < kBuckets; ++bucket) {
    seen += buckets_[static_cast<size_t>(bucket)];
    // For 3 frames and fraction 0.5, wanted is ceil(1.5) = 2, the second shortest. The floor of 1
    // keeps fraction 0 from stopping at an empty bucket.
    if (seen < std::max<std::uint64_t>(wanted, 1)) continue;
    // The last bucket holds every longer frame too: only the longest is known there.
    return bucket == kBuckets - 1 ? maxMs_ : std::min((bucket + 1) * kBucketMs, maxMs_);
  }
  return maxMs_;
}

}  // namespace evacapp
