/*
 * Turns the host's raw text into a typed HostMessage in stages: size, JSON syntax, object shape,
 * presence of both members, then the form of each. The first stage that fails ends the parse with
 * nullopt, so a caller gets either a complete message or none.
 */
#include "sdk/host_message.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/content/json_reader.h"

namespace Tarn {
namespace {

using nlohmann::json;

// from_chars stops at the first character that does not fit, so ptr must reach the end: "12" and
// "-5" pass, while "12a", "+5" and " 5" do not. "2147483648" fails through ec as out of range.
std::optional<int> DecimalInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<int> ReadType(const json& type) {
  if (type.is_string()) return DecimalInt(type.get_ref<const std::string&>());
  if (type.is_number_integer()) {
    // Read as its text, so a value past 32 bits is refused rather than cut down.
    return DecimalInt(type.dump());
  }
  // A floating-point number ends here even when whole, so 2.0 is refused where 2 and "2" are
  // accepted.
  return std::nullopt;
}

std::optional<std::string> ReadMsg(const json& msg) {
  if (msg.is_string()) return msg.get<std::string>();
  if (msg.is_number()) return msg.dump();
  return std::nullopt;
}

}  // namespace

std::optional<HostMessage> HostMessage::Parse(std::string_view data, std::string& reason) {
  // Checked before parsing, so an oversized text costs no parser work; exactly 1048576 bytes still
  // passes.
  if (data.size() > kMaxBytes) {
    reason = "longer than " + std::to_string(kMaxBytes) + " bytes (" + std::to_string(data.size()) + ")";
    return std::nullopt;
  }
  std::optional<json> parsed = engine::JsonReader::Parse(data, reason, kMaxDepth);
  if (!parsed) return std::nullopt;
  if (!parsed->is_object()) {
    reason = "not a JSON object";
    return std::nullopt;
  }
  auto type = parsed->find("type");
  auto msg = parsed->find("msg");
  if (type == parsed->end() || msg == parsed->end()) {
    reason = "\"type\" or \"msg\" is missing";
    return std::nullopt;
  }
  std::optional<int> code = ReadType(*type);
  if (!code) {
    reason = "\"type\" is not a decimal 32-bit integer";
    return std::nullopt;
  }
  std::optional<std::string> text = ReadMsg(*msg);
  if (!text) {
    reason = "\"msg\" is neither a string nor a number";
    return std::nullopt;
  }
  return HostMessage{*code, std::move(*text)};
}

}  // namespace Tarn
