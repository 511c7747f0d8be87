// An input script, parsed as the automation interface parses one, checked against the game and
// played from its start scene for its first frames (taps, keys, calls by name and host lines
// reach the game as they would in a scripted run; dumps are the run's own output, not input).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/automation/input_script.h"
#include "app/automation/script_player.h"
#include "platform/log/log.h"
#include "support/fuzz_game.h"

namespace {

constexpr int kMostFrames = 20;

void Play(const evacapp::InputScript& script, evacfuzz::FuzzGame& game) {
  const engine::LogCapture log;
  evacapp::ScriptPlayer player(script, game.session(), log);
  std::string error;
  if (!player.Check(error) || !game.Load(game.session().engine().scenes().buildList().front())) return;
  const int last = std::min(script.events().back().frame, kMostFrames);
  for (int frame = 1; frame <= last; ++frame) {
    if (!player.BeforeFrame(frame, error)) return;
    game.Step();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  evacfuzz::FuzzGame& game = evacfuzz::FuzzGame::Get();
  std::string error;
  std::optional<evacapp::InputScript> script =
      evacapp::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
  if (script && !script->events().empty()) Play(*script, game);
  return 0;
}
