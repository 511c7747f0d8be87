#pragma once
// A game session over the core test content (tests/data/core) on a memory store, with a
// listener probe type that content places where the hub's events should be heard.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/content_session.h"
#include "core/game_manager.h"
#include "core/i_listener.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/input/input_system.h"
#include "platform/input/key_code.h"
#include "platform/object/behaviour.h"

namespace evacgame::test {

// Records every event it hears as "object name:event". With registersOnEnable it adds
// itself to the hub when enabled, as an enemy does.
class ListenerProbe : public engine::Behaviour, public IListener {
 public:
  static std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
  }

  bool registersOnEnable = false;

  void Fields(engine::FieldVisitor& v) override { v("registersOnEnable", registersOnEnable); }
  void OnEnable() override {
    if (registersOnEnable && GameManager::Instance()) GameManager::Instance()->AddListener(this);
  }
  void IPlay() override { Hear("IPlay"); }
  void ISuccess() override { Hear("ISuccess"); }
  void IPause() override { Hear("IPause"); }
  void IUnPause() override { Hear("IUnPause"); }
  void IGameOver() override { Hear("IGameOver"); }
  void IOnRespawn() override { Hear("IOnRespawn"); }
  void IOnStopMovingOn() override { Hear("IOnStopMovingOn"); }
  void IOnStopMovingOff() override { Hear("IOnStopMovingOff"); }

 private:
  void Hear(const char* event) { Heard().push_back(name() + ":" + event); }
};

class LevelSession : public ContentSession {
 public:
  explicit LevelSession(std::optional<int> launchLevel = {})
      : ContentSession(EVAC_SOURCE_DIR "/tests/data/core", launchLevel) {
    session->content().registry().Register<ListenerProbe>("ListenerProbe");
    ListenerProbe::Heard().clear();
  }

  /// Holds the keys for one frame, then lets them go.
  void Press(std::initializer_list<engine::KeyCode> keys) {
    for (engine::KeyCode key : keys) session->input().SetKey(key, true);
    Step();
    for (engine::KeyCode key : keys) session->input().SetKey(key, false);
  }
};

}  // namespace evacgame::test
