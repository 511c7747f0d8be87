#pragma once
// The apps' own lines on stdout and stderr, printable whatever outside text they carry.
#include <string_view>

namespace evacapp {

/// "evac: <reason>" on stderr, one line.
void PrintFailure(std::string_view reason);

}  // namespace evacapp
