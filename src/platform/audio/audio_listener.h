#pragma once
// AudioListener: the ears of the scene (content puts one on the camera) and the static face
// of the global sound controls. volume scales everything heard; pause holds every source
// where it is, which the desktop app uses while its window is out of focus. Both act on the
// current engine's audio, whether or not a listener component exists.
#include "platform/object/behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
 public:
  /// Master volume in [0, 1] over every source.
  static float volume();
  static void SetVolume(float volume);
  /// While paused nothing is heard and no source advances; sources still read as playing.
  static bool pause();
  static void SetPause(bool pause);

  bool UsesFrameHooks() const override { return false; }
};

}  // namespace engine
