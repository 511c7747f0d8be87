#pragma once
// LevelBackdrop: the level's own set of backdrop layers. A level of another world than the
// street's names its set, the path of that world's sheet ("Sprites/Factory"), and once it is
// placed the level scene's three parallax layers show the sheet's Far, Mid and Near frames.
// A set with a layer missing is reported in one line naming the level, and the scene keeps
// its own layers: half a set would mix two worlds on screen.
#include <string>

#include "platform/object/behaviour.h"

namespace evacgame {

class LevelBackdrop : public engine::Behaviour {
 public:
  /// The set's sheet path, without the layer's frame name; empty keeps the scene's layers.
  std::string backdrop;

  void Start() override;
  void Fields(engine::FieldVisitor& visitor) override;
};

}  // namespace evacgame
