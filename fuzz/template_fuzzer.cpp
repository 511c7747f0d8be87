// A template file: parsed as Resources parses it, copied twice into a clean world (ids
// inside a copy must point at that copy), the live copy copied again, and played a frame.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/content.h"
#include "platform/content/json_reader.h"
#include "platform/content/template_asset.h"
#include "platform/math/vec3.h"
#include "support/fuzz_content.h"
#include "support/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  evacfuzz::FuzzGame& game = evacfuzz::FuzzGame::Get();
  std::string error;
  std::optional<nlohmann::json> root =
      engine::JsonReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!root) return 0;
  if (!game.Load(evacfuzz::FuzzContent::kEmptyScene)) return 0;
  const engine::Template source{"Fuzz/Input", "resources/Fuzz/Input.json", std::move(*root)};
  engine::Content& content = game.session().content();
  content.Instantiate(source, engine::Vec3{1.0f, 2.0f, 0.0f}, std::nullopt);
  if (engine::GameObject* copy = content.Instantiate(source, std::nullopt, std::nullopt)) {
    content.Instantiate(*copy, engine::Vec3{-1.0f, 0.0f, 0.0f}, engine::Quaternion::Identity());
  }
  game.Step();
  return 0;
}
