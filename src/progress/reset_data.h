#pragma once
// ResetData: two reset buttons. Reset starts the levels over and keeps everything else;
// ResetGame erases the whole saved progress and opens the scene again.
#include "frontend/sound_manager.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace evacgame {

class ResetData : public engine::Behaviour {
 public:
  void Reset();
  void ResetGame();

  void Start() override;

 private:
  engine::Ref<SoundManager> soundManager;  ///< found when it starts
};

}  // namespace evacgame
