#pragma once
// NotEnoughCoins: a panel telling the player the coins are short, hidden until asked for.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class NotEnoughCoins : public engine::Behaviour {
 public:
  /// The panel of the open scene; nullptr elsewhere.
  static NotEnoughCoins* Instance();

  engine::Ref<engine::GameObject> Panel;

  void ShowUp();
  void Close();

  void Awake() override;
  void Start() override;
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
