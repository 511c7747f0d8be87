#include "platform/content/json_reader.h"

namespace engine {
namespace {

// Whether brackets outside strings nest past maxDepth. The scan agrees with the parser on
// every part of the text the parser would read, so it refuses nothing shallow; it stops at
// a closing bracket with nothing open, which the parser refuses anyway.
bool NestsPast(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return true;
    } else if (c == ']' || c == '}') {
      if (--depth < 0) return false;
    }
  }
  return false;
}

}  // namespace

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, std::string& error, int maxDepth) {
  // Scanned before parsing, so a deep file costs one pass over its bytes and no tree.
  if (NestsPast(text, maxDepth)) {
    error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return std::nullopt;
  }
  // The parser stops at a NUL byte as if the text ended there ("123\0" reads as 123), but
  // valid JSON never holds a raw one.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || text.find('\0') != std::string_view::npos) {
    error = "not valid JSON";
    return std::nullopt;
  }
  return json;
}

}  // namespace engine
