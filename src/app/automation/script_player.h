#pragma once
// ScriptPlayer: feeds an input script to a running session, frame by frame. Events of a
// frame are applied before the frame runs; its dumps are written after it ran.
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

  const InputScript& script_;
  GameSession& session_;
  const engine::LogCapture& log_;
};

}  // namespace evacapp
