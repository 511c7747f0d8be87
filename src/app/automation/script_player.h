#pragma once
// ScriptPlayer: feeds an input script to a running session, frame by frame. Events of a
// frame are applied before the frame runs; its dumps are written after it ran.
#include <functional>
#include <string>

#include "app/automation/input_script.h"

namespace engine {
class LogCapture;
}  // namespace engine

namespace evacapp {

class GameSession;

class ScriptPlayer {
 public:
  /// log: the captured lines the dumps carry.
  ScriptPlayer(const InputScript& script, GameSession& session, const engine::LogCapture& log)
      : script_(script), session_(session), log_(log) {}

  /// Hands a host line's text to the game; false when nothing in the game took it.
  using HostSender = std::function<bool(const std::string& text)>;
  /// The simulated host sends (and logs) host lines itself; without one they go straight
  /// to the game's bridge.
  void SetHostSender(HostSender sender) { hostSender_ = std::move(sender); }

  /// Checks the names the script uses against what the session knows (axes, buttons,
  /// handler types); false with the first bad line in error.
  bool Check(std::string& error) const;
  /// Applies the events of frame; false with the line at fault in error.
  bool BeforeFrame(int frame, std::string& error);
  /// Writes the dumps of frame; false with the reason in error.
  bool AfterFrame(int frame, std::string& error);

 private:
  bool Apply(const ScriptEvent& event, std::string& error);
  bool Call(const ScriptEvent& event, std::string& error);
  void SendHost(const ScriptEvent& event);

  const InputScript& script_;
  GameSession& session_;
  const engine::LogCapture& log_;
  HostSender hostSender_;
};

}  // namespace evacapp
