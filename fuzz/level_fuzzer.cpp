// A level file, placed in the level scene as the level loader places it, and fought for a
// few frames: its waves, enemies, missions and helicopter start on the values it gave them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/content.h"
#include "platform/content/json_reader.h"
#include "platform/content/template_asset.h"
#include "progress/global_value.h"
#include "support/fuzz_game.h"

namespace {

// No level has this number, so the level scene opens empty and the input is its level.
constexpr int kNoLevel = 0;

bool OpenEmptyLevelScene(evacfuzz::FuzzGame& game) {
  static const bool started = game.LoadLevel(kNoLevel);
  evacgame::GlobalValue::levelPlaying = kNoLevel;
  return started && game.Load("Playing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  evacfuzz::FuzzGame& game = evacfuzz::FuzzGame::Get();
  std::string error;
  std::optional<nlohmann::json> root =
      engine::JsonReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!root || !OpenEmptyLevelScene(game)) return 0;
  const engine::Template level{"Levels/Level 1", "resources/Levels/Level 1.json", std::move(*root)};
  game.session().content().Instantiate(level, engine::Vec3{0.0f, 0.0f, 0.0f}, std::nullopt);
  game.Step(5);
  return 0;
}
