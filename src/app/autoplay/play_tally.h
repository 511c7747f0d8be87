#pragma once
// PlayTally: the figures of one level as the report gives them: the shots the soldier fired
// (every drop of a carried gun's stock is one pull of the trigger) and the coins earned
// (every rise of the saved coins; what the support buttons cost does not take any away).
#include <map>
#include <string>

namespace evacapp {

class PlayTally {
 public:
  /// Starts the count over from what the stocks and coins are now.
  void Reset();
  /// Counts what changed since the last look; once a frame.
  void Observe();

  long shots() const { return shots_; }
  long coins() const { return coins_; }

 private:
  std::map<std::string, int> stock_;
  int lastCoins_ = 0;
  long shots_ = 0;
  long coins_ = 0;
};

}  // namespace evacapp
