// A scene file, loaded as the game loads a scene and played for a few frames, so the hooks
// of whatever it builds run on the values it gave them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/fuzz_content.h"
#include "support/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  evacfuzz::FuzzGame& game = evacfuzz::FuzzGame::Get();
  const evacfuzz::FuzzContent& content = evacfuzz::FuzzContent::Get();
  content.Write(std::string("scenes/") + evacfuzz::FuzzContent::kInputScene + ".json",
                std::string_view(reinterpret_cast<const char*>(data), size));
  if (game.Load(evacfuzz::FuzzContent::kInputScene)) game.Step(3);
  return 0;
}
