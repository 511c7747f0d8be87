#include "platform/time/clock_ticks.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Some thirty years: beyond any play, and well inside the ticks a double holds exactly.
constexpr double kLongest = 1e9;

/// The value held to the range the clock can count; not-a-number counts as no time.
double Bounded(double seconds) { return std::isnan(seconds) ? 0.0 : std::clamp(seconds, -kLongest, kLongest); }

}  // namespace

Ticks ClockTicks::FromDuration(float seconds) {
  const double value = Bounded(seconds);
  double scale = 1.0;  // 10 to the number of decimal places tried
  Ticks ticksPerUnit = kPerSecond;
  for (int places = 0; places <= 6; ++places) {
    const double units = std::round(value * scale);
    if (static_cast<float>(units / scale) == static_cast<float>(value)) return static_cast<Ticks>(units) * ticksPerUnit;
    scale *= 10.0;
    ticksPerUnit /= 10;
  }
  return std::llround(value * kPerSecond);
}

Ticks ClockTicks::FromStamp(double seconds) { return std::llround(Bounded(seconds) * kPerSecond); }

}  // namespace engine
