#pragma once
// Text from outside (content, scripts, the command line, a host) reaches log lines and the
// apps' error lines. Escaped and cut here, such text cannot forge a line of its own, drive
// the terminal, or bury the log under one line of a megabyte.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Longest line the log keeps, in bytes.
inline constexpr std::size_t kMaxLineBytes = 2000;
/// Longest excerpt of outside text quoted inside a line, in bytes.
inline constexpr std::size_t kMaxExcerptBytes = 120;

/// The text with control characters (C0, DEL and C1) written as escapes ("\n", "\x1b"),
/// cut at a character boundary to at most maxBytes plus a note of how much was left out.
std::string PrintableLine(std::string_view text, std::size_t maxBytes = kMaxLineBytes);

/// A piece of outside text for quoting inside a message: in double quotes, printable and cut
/// to kMaxExcerptBytes.
inline std::string Quoted(std::string_view text) { return '"' + PrintableLine(text, kMaxExcerptBytes) + '"'; }

}  // namespace engine
