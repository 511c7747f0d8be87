#pragma once
// Level: a level button of the world map. It shows the level's number and one of three
// looks: locked, the next level to play (which also turns the map to its world), or
// passed, with the stars the level earned lit. Only an unlocked button takes presses;
// pressing it chooses the level and opens the gun choice. The next level's button is the
// map's Return, so the keys' focus starts on it.
#include <vector>

#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class Level : public engine::Behaviour {
 public:
  int world = 1;
  int level = 1;
  bool isUnlock = false;  ///< playable whatever the progress says
  engine::Ref<engine::Text> numberTxt;
  engine::Ref<engine::GameObject> lockContainer;
  engine::Ref<engine::GameObject> openingContainer;
  engine::Ref<engine::GameObject> passedContainer;
  /// The passed look's stars, in order; the first LevelStar(level) are lit.
  std::vector<engine::Ref<engine::Image>> stars;
  engine::AssetRef<engine::Sprite> starOn;
  engine::AssetRef<engine::Sprite> starOff;

  void Play();

  void Awake() override;
  void Start() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  bool IsNext() const;
  void ShowStars() const;
};

}  // namespace evacgame
