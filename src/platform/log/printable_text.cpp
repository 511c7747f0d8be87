/*
 * Rewrites text as a single line of limited length. The loop escapes control characters and copies
 * other characters whole, stopping at the first piece that would pass the limit. The index i then
 * marks where the omitted text starts, and the closing note counts from there.
 */
#include "platform/log/printable_text.h"

namespace engine {
namespace {

void AppendEscape(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

bool IsContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

std::string PrintableLine(std::string_view text, std::size_t maxBytes) {
  std::string out;
  out.reserve(text.size() < maxBytes ? text.size() : maxBytes);
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // U+0080..U+009F arrive as 0xC2 0x80..0x9F; a terminal may read them as escape codes.
    const bool c1 = byte == 0xc2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xe0) == 0x80;
    const std::size_t before = out.size();
    if (byte < 0x20 || byte == 0x7f) {
      AppendEscape(out, byte);
    } else if (c1) {
      // Steps past the 0xC2 lead byte and escapes only the second one, so the pair 0xC2 0x9B
      // becomes \x9b.
      AppendEscape(out, static_cast<unsigned char>(text[++i]));
    } else {
      // Whole characters only: a cut may not leave half of a multi-byte one behind.
      std::size_t end = i + 1;
      while (end < text.size() && IsContinuation(static_cast<unsigned char>(text[end]))) ++end;
      if (out.size() + (end - i) > maxBytes) break;
      out.append(text.substr(i, end - i));
      i = end - 1;
    }
    if (out.size() > maxBytes) {
      // An escape is written first and taken back if it does not fit: with maxBytes 3, the four
      // characters of \x1b are removed again.
      out.resize(before);
      // For a C1 pair i is already on the second byte; stepping back counts both bytes as left
      // out.
      i -= c1 ? 1 : 0;
      break;
    }
  }
  if (i < text.size()) out += "... (" + std::to_string(text.size() - i) + " more bytes)";
  return out;
}

}  // namespace engine
