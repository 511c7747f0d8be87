#include "support/app_process.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/scratch_dir.h"

namespace engine::test_support {
namespace {

// Single quotes keep every byte but the quote itself, which closes, escapes and reopens.
std::string Quoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

AppRun RunApp(const std::vector<std::string>& args) {
  ScratchDir dir;
  std::string command = Quoted(EVAC_APP_PATH);
  for (const std::string& arg : args) command += " " + Quoted(arg);
  command += " >" + Quoted(dir / "out") + " 2>" + Quoted(dir / "err");
  AppRun run;
  int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(dir / "out");
  run.err = ReadFile(dir / "err");
  return run;
}

}  // namespace engine::test_support
