#pragma once
// A game session over the menu test content (tests/data/menus) on a memory store, with the
// sound recorded. The content's level scene holds the hub, a sound manager with every menu
// clip, a level and a small menu template whose objects are named after the fields they fill.
// Templates to add by hand: a gun manager carrying a pistol and a rifle ("Guns/TestGuns"), a
// soldier ("Player/TestSoldier") and an arrow ("Projectiles/Arrow").
#include <cstddef>
#include <string>

#include "core/content_session.h"
#include "core/game_manager.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "progress/global_value.h"

namespace evacgame::test {

class MenuSession : public ContentSession {
 public:
  MenuSession() : ContentSession(EVAC_SOURCE_DIR "/tests/data/menus") {
    GlobalValue::levelPlaying = 1;
    GlobalValue::isSound = true;
    GlobalValue::isMusic = true;
  }
  ~MenuSession() {
    GlobalValue::isSound = true;
    GlobalValue::isMusic = true;
  }

  /// Steps the frames of that many seconds at time scale 1.
  void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  template <class T>
  T* Get(const std::string& name) const {
    engine::GameObject* object = Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  bool Shown(const std::string& name) const {
    engine::GameObject* object = Find(name);
    return object && object->activeSelf();
  }
  size_t Plays(const char* clip) const { return audio->StartsOf(clip).size(); }
};

}  // namespace evacgame::test
