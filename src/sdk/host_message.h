#pragma once
// HostMessage: one message from the Android host, {"type": code, "msg": text}. The host's
// texts are untrusted: Parse refuses anything but that shape, with the reason, and never
// throws. "type" may be a JSON integer or a string of decimal digits; "msg" a string or a
// number, read as the number's JSON text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tarn {

struct HostMessage {
  /// Longest text taken from the host; archives, the largest message, stay far below it.
  static constexpr std::size_t kMaxBytes = 1 << 20;
  /// The message is one flat object; anything nested deeper is not from a well-behaved host.
  static constexpr int kMaxDepth = 8;

  int type = 0;
  std::string msg;

  static std::optional<HostMessage> Parse(std::string_view data, std::string& reason);
};

}  // namespace Tarn
