#pragma once
// Menu_Victory: the victory panel. The first time the panel shows it plays its sound, saves
// the level's stars (the hub's levelStarGot, overwriting any earlier result) and shows
// them, and half a second later offers its buttons: home, restart and, when the scene
// holds a level, next level.
#include <vector>

#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class Menu_Victory : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Menu;
  engine::Ref<engine::GameObject> Restart;
  engine::Ref<engine::GameObject> Next;
  /// The panel's star pictures, left to right: the first levelStarGot show starFull.
  std::vector<engine::Ref<engine::Image>> stars;
  engine::AssetRef<engine::Sprite> starFull;
  engine::AssetRef<engine::Sprite> starEmpty;

  void Awake() override;
  void Start() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  engine::Routine Present();
  void ShowStars(int got) const;
};

}  // namespace evacgame
