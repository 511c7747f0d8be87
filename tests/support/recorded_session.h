#pragma once
// A game session on a memory store whose sound backend records every clip it was asked to
// play, with the session's audio service reporting to it: what most game tests stand on.
#include <memory>
#include <utility>

#include "app/session/game_session.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/prefs/memory_prefs_backend.h"

namespace engine::test_support {

struct RecordedSession {
  std::unique_ptr<evacapp::GameSession> session;
  RecordingAudioBackend* audio = nullptr;
};

inline RecordedSession MakeRecordedSession(evacapp::SessionSettings settings) {
  auto recorder = std::make_unique<RecordingAudioBackend>();
  RecordedSession made;
  made.audio = recorder.get();
  made.session = std::make_unique<evacapp::GameSession>(
      std::move(settings), evacapp::SessionBackends{std::make_unique<MemoryPrefsBackend>(), std::move(recorder), {}});
  made.session->engine().GetService<AudioService>()->SetObserver(made.audio);
  return made;
}

}  // namespace engine::test_support
