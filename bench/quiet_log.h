#pragma once
// The headless session has no images, so the sheets warn once each that they show
// placeholders; a bench keeps those lines off its output while it runs, and an error line
// fails the run.
#include <string>

#include "platform/log/log.h"

namespace evacbench {

class QuietLog {
 public:
  QuietLog() { engine::Log::SetEchoToStderr(false); }
  ~QuietLog() { engine::Log::SetEchoToStderr(true); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
  /// The first error line logged since it was made, or null.
  const std::string* FirstError() const {
    for (const engine::LogLine& line : capture_.Lines()) {
      if (line.level == engine::LogLevel::Error) return &line.text;
    }
    return nullptr;
  }

 private:
  engine::LogCapture capture_;
};

}  // namespace evacbench
