#include "progress/shot_meter.h"

namespace evacgame {

namespace {
// The clock's seconds are doubles near whole ticks: two of them this close are one moment,
// far below a frame.
constexpr double kSameTime = 1e-6;
}  // namespace

void ShotMeter::Add(double time, double value) {
  Forget(time);
  events_.push_back({time, value});
}

double ShotMeter::PerSecond(double now) {
  Forget(now);
  if (events_.empty()) return 0.0;
  const double first = events_.front().time;
  const double span = events_.back().time - first;
  if (span <= kSameTime) return 0.0;
  double sum = 0.0;
  for (const Event& event : events_) {
    if (event.time > first + kSameTime) sum += event.value;
  }
  return sum / span;
}

// An event exactly a window old has left it.
void ShotMeter::Forget(double now) {
  while (!events_.empty() && events_.front().time <= now - window_ + kSameTime) events_.pop_front();
}

}  // namespace evacgame
