#pragma once
// FuzzGame: one game session for the whole fuzzing process, over the fuzz content folder on a
// memory store, silent (EVAC_FUZZ_LOG=1 echoes the log, for reading a crash's story). Making a
// session per input would spend the run on start-up; targets leave it in a scene they choose.
#include <memory>
#include <string>

#include "app/session/game_session.h"

namespace evacfuzz {

class FuzzGame {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  /// The session, started on the first scene of the build list on first use.
  static FuzzGame& Get();

  evacapp::GameSession& session() { return *session_; }
  /// Switches to the scene now; false when it could not be built.
  bool Load(const std::string& scene);
  /// Switches to the level's scene as a player's start would, the level chosen first.
  bool LoadLevel(int level);
  void Step(int frames = 1);

 private:
  FuzzGame();

  std::unique_ptr<evacapp::GameSession> session_;
};

}  // namespace evacfuzz
