#pragma once
// AudioObserver: told each time a clip starts, so tests and tools can see what the game
// played without listening to samples.
#include <string>

#include "platform/audio/mixer_source_id.h"
#include "platform/object/object.h"

namespace engine {

struct PlaybackStart {
  /// Name of the clip (its resource path).
  std::string clip;
  MixerSourceId source;
  /// The AudioSource component that played it and its object's name; none and empty for a
  /// source made on the mixer directly.
  ObjectId object;
  std::string objectName;
  /// Engine frame the call came in; -1 for a mixer driven without an engine.
  int frame = -1;
  /// Mixer time in seconds at which the clip begins: the start of the next mixed block.
  double time = 0.0;
  /// Source volume times the one-shot's volume scale (1 for Play).
  float volume = 0.0f;
  /// What is heard at the start: volume times the listener volume, 0 when the source is muted.
  float effectiveVolume = 0.0f;
  bool oneShot = false;
};

class AudioObserver {
 public:
  virtual ~AudioObserver() = default;
  /// Called from Play and PlayOneShot, on the caller's thread, before they return.
  virtual void OnPlaybackStarted(const PlaybackStart& start) = 0;
};

}  // namespace engine
