#pragma once
// RewardAdsitem: the free-coins button. Watching the rewarded video to its end adds coins;
// with no video to show, a tip says so.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class RewardAdsitem : public engine::Behaviour {
 public:
  static constexpr int kReward = 300;

  engine::Ref<engine::GameObject> but;
  engine::Ref<engine::Text> rewardedTxt;

  void WatchVideoAd();

  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
