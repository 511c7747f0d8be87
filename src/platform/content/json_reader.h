#pragma once
// JsonReader: parses JSON that comes from outside the game (content folders that users and
// mods may change, input scripts) with a limit on nesting, so a hostile file is refused
// with a reason instead of taking the stack or the memory.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonReader {
 public:
  /// Arrays and objects inside each other. Our content nests under 20 deep; code that walks
  /// a document (copies, dumps, the readers) recurses once per level, and this many stays
  /// far inside any stack.
  static constexpr int kMaxDepth = 256;

  /// The text as JSON, or nothing with the reason in error: "not valid JSON", or the depth
  /// it is nested past.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error, int maxDepth = kMaxDepth);
};

}  // namespace engine
