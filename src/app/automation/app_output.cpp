/*
 * Passes a failure reason through PrintableLine before writing it to stderr after "evac: ".
 */
#include "app/automation/app_output.h"

#include <cstdio>
#include <string>

#include "platform/log/printable_text.h"

namespace evacapp {

void PrintFailure(std::string_view reason) {
  std::fprintf(stderr, "evac: %s\n", engine::PrintableLine(reason).c_str());
}

}  // namespace evacapp
