#pragma once
// ShotMeter: events with a value (shots fired, damage dealt) over the last few seconds of
// game time, read as a rate per second: the values that came after the window's first
// moment, over the time from that moment to the latest event. A steady stream reads its
// true rate as soon as it has two moments in the window, whatever its beat (a gun that
// fires every 0.8 s reads 1.25, not 1 or 1.5 by turns as a count over the window would);
// events of one moment (a shotgun's pellets) count together. With fewer than two moments
// in the window the rate is 0, so a stopped stream reads 0 a window after its last but one.
#include <deque>

namespace evacgame {

class ShotMeter {
 public:
  /// window: seconds looked back over; above 0.
  explicit ShotMeter(double window) : window_(window) {}

  /// An event at game time `time` (seconds), not earlier than the last one.
  void Add(double time, double value = 1.0);
  double PerSecond(double now);

 private:
  struct Event {
    double time;
    double value;
  };
  void Forget(double now);

  double window_;
  std::deque<Event> events_;
};

}  // namespace evacgame
