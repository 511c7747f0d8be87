/*
 * Turns each log call into one printable line, echoes it to stderr when that is on, and hands it
 * to the sinks in the order they were added. The sinks, the id counter and the echo flag share one
 * state object. LogCapture is a sink of its own that stores the lines for later queries.
 */
#include "platform/log/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/log/printable_text.h"

namespace engine {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

struct LogState {
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  bool echo = true;
};

// Built on first use, so a log call made during static initialisation still finds the state ready.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Log:
      break;
  }
  return "log";
}

void Log::Info(std::string_view text) { Write(LogLevel::Log, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  // Escaped once, ahead of both outputs, so stderr and the sinks get the same text.
  LogLine line{level, PrintableLine(text)};
  LogState& state = State();
  if (state.echo) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
  }
  // A sink may add or remove sinks; walk a copy.
  std::vector<SinkEntry> sinks = state.sinks;
  for (const SinkEntry& entry : sinks) entry.sink(line);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  // Ids count up from 1 and are not handed out again when a sink is removed, so removing an old id
  // cannot hit a newer sink.
  int id = state.nextId++;
  state.sinks.push_back({id, std::move(sink)});
  return id;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

LogCapture::LogCapture() {
  // The sink holds this, which is why the destructor must remove it and why the class cannot be
  // copied.
  sink_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(text) != std::string::npos;
  });
}

size_t LogCapture::Count(LogLevel level) const {
  return static_cast<size_t>(
      std::count_if(lines_.begin(), lines_.end(), [level](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
