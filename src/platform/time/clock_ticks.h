#pragma once
// ClockTicks: the unit the game clock counts in. Time is kept as a whole number of ticks so
// that it gathers no rounding error however long the game runs; the game reads it as
// double seconds.
//
// A tick is 1/9,000,000 s. A whole number of ticks makes a microsecond, the fixed step and
// a frame at the usual rates (24, 25, 30, 50, 60, 72, 90, 100, 120, 144 or 240 fps), so
// equal frames add up to exactly the time they stand for: an hour of 1/60 s frames is 3600 s
// to the tick. A tick (111 ns) is still coarse beside a float's error on a frame (a float
// 1/60 is under a nanosecond over), so a frame length handed over as a float comes to the
// ticks it stands for.
#include <cstdint>

namespace engine {

/// A count of clock ticks: a span of time, or a time since the clock started.
using Ticks = std::int64_t;

class ClockTicks {
 public:
  static constexpr Ticks kPerSecond = 9'000'000;

  /// A duration written as a float (a gun's rate, a delay, a frame length) in ticks. It is
  /// taken as the shortest decimal of at most six places that reads back as the same float,
  /// which is the number its author wrote: a float 0.1 is slightly more than 0.1, and taken
  /// at its face it would make six 1/60 s frames fall short of a rate of 0.1. A float that is
  /// no such decimal (a measured frame, 1/60) goes to the nearest tick.
  static Ticks FromDuration(float seconds);
  /// A time the clock gave in seconds, back to its tick; exact for any time within years of
  /// play, so stamps kept as double seconds compare like the ticks they came from.
  static Ticks FromStamp(double seconds);
  static constexpr double ToSeconds(Ticks ticks) { return static_cast<double>(ticks) / kPerSecond; }
};

}  // namespace engine
