/*
 * Drives a single game session that the first Get() builds and starts, with preferences held in
 * memory. Load, LoadLevel and Step act on that same session, so state can carry over from one
 * input to the next.
 */
#include "support/fuzz_game.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/log/log.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "support/fuzz_content.h"

namespace evacfuzz {

FuzzGame& FuzzGame::Get() {
  static FuzzGame game;
  return game;
}

FuzzGame::FuzzGame() {
  const char* echo = std::getenv("EVAC_FUZZ_LOG");
  engine::Log::SetEchoToStderr(echo != nullptr && echo[0] == '1');
  evacapp::SessionSettings settings{FuzzContent::Get().dir(), 1, {}};
  session_ = std::make_unique<evacapp::GameSession>(
      settings, evacapp::SessionBackends{std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}});
  std::string error;
  // A session that cannot start throws, so no target runs without one.
  if (!session_->Start("", error)) throw std::runtime_error("fuzz session: " + error);
}

bool FuzzGame::Load(const std::string& scene) { return session_->engine().scenes().LoadNow(scene); }

bool FuzzGame::LoadLevel(int level) {
  std::string error;
  return session_->StartLevel(level, error);
}

void FuzzGame::Step(int frames) {
  for (int i = 0; i < frames; ++i) session_->engine().Step(kFrame);
}

}  // namespace evacfuzz
