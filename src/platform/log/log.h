#pragma once
// Engine log: every line goes to the installed sinks (stderr by default); a capture sink
// keeps the lines for tests and for the state dump. Lines are kept printable (see
// printable_text.h): one call is one line, whatever text it quotes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Log, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Log;
  std::string text;
};

/// Lower-case name used in dumps: "log", "warning", "error".
const char* LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  /// Adds a sink; returns its id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  /// Whether lines also go to stderr (on by default; tests and the headless app may silence it).
  static void SetEchoToStderr(bool echo);
};

/// Collects every line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  /// Whether any captured line of that level contains the text.
  bool Contains(std::string_view text, LogLevel level = LogLevel::Error) const;
  size_t Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sink_ = 0;
};

}  // namespace engine
