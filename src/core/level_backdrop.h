#pragma once
// LevelBackdrop: the level's own set of backdrop layers. A level of another world than the
// street's names its set ("Sprites/Backgrounds/Factory"), and once it is placed the level
// scene's three parallax layers show the set's _Far, _Mid and _Near sprites. A set with a
// layer missing is reported in one line naming the level, and the scene keeps its own
// layers: half a set would mix two worlds on screen.
#include <string>

#include "platform/object/behaviour.h"

namespace evacgame {

class LevelBackdrop : public engine::Behaviour {
 public:
  /// The set's path without the layer's suffix; empty keeps the scene's layers.
  std::string backdrop;

  void Start() override;
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
