/*
 * Plays the content's levels in rotation within one process and turns what it measured into a JSON
 * line and an exit code. Run lists the levels, starts an AutoplayRun on the first and hands over
 * to PlayAll, which plays, tallies results, drains the log and samples memory at set points. Frame
 * lengths arrive meanwhile through the watcher callback. GrowthPercent and Line read these members
 * afterwards, so they mean something only once PlayAll has finished.
 */
#include "app/autoplay/soak_run.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string_view>

#include "app/automation/app_output.h"
#include "app/autoplay/autoplay_run.h"
#include "app/headless/headless_screen.h"
#include "app/session/game_session.h"
#include "app/session/prefs_opener.h"

namespace evacapp {
namespace {

// Warnings and errors a long session logs by design, by a piece of their text. A level
// played through logs none today; a line meant to come up goes here, with the reason.
constexpr std::array<std::string_view, 0> kExpectedLines{};

// With an empty list nothing matches, so every warning or error counts as unexpected.
bool IsExpected(const std::string& text) {
  return std::any_of(kExpectedLines.begin(), kExpectedLines.end(),
                     [&](std::string_view expected) { return text.find(expected) != std::string::npos; });
}

double Rounded(double value) { return std::round(value * 100.0) / 100.0; }

// A folder of its own for the run's preferences file, gone with the run.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "evac-soak-XXXXXX").string();
    // mkdtemp writes the unique name into pattern itself. If it fails, path_ stays empty and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    // The error_code form reports a failed removal here instead of throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::vector<int> SoakRun::LevelsIn(const std::string& contentDir) {
  std::vector<int> levels;
  // Accepts 1 to 9999 without leading zeros; the four digit limit also keeps std::stoi from
  // overflowing.
  const std::regex name("Level ([1-9][0-9]{0,3})\\.json");
  std::error_code error;
  // A folder that cannot be opened sets error and yields no entries, so the list comes back empty
  // and Run reports it.
  for (const auto& entry : std::filesystem::directory_iterator(contentDir + "/resources/Levels", error)) {
    std::smatch match;
    const std::string file = entry.path().filename().string();
    if (std::regex_match(file, match, name)) levels.push_back(std::stoi(match[1]));
  }
  // Directory order is unspecified, and sorting numbers rather than names puts level 2 before
  // level 10.
  std::sort(levels.begin(), levels.end());
  return levels;
}

long SoakRun::ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long total = 0;
  long resident = 0;
  if (!(statm >> total >> resident)) return 0;
  // statm counts pages: with 4096 byte pages, 5000 resident pages make 20000 KB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void SoakRun::ReadLog(engine::LogCapture& log) {
  for (const engine::LogLine& line : log.Lines()) {
    if (line.level == engine::LogLevel::Log) continue;
    // The level is part of the key, so the same text as a warning and as an error is counted
    // apart, while repeats share one entry.
    const std::string key = std::string(engine::LogLevelName(line.level)) + ": " + line.text;
    ++(IsExpected(line.text) ? expected_ : unexpected_)[key];
  }
  // Cleared so that the next level's read does not count these lines again.
  log.Clear();
}

int SoakRun::PlayAll(AutoplayRun& run, const std::vector<int>& levels, std::string& error) {
  const int frameLimit = options_.frames.value_or(AutoplayRun::kTimeLimitSeconds * 60);
  // The loop counts in the member because Line reports it as the number of levels played.
  // options_.soak must hold a value here.
  for (played_ = 0; played_ < *options_.soak; ++played_) {
    // With 3 levels, played_ = 4 gives index 1, the second level on the second pass.
    const int level = levels[static_cast<size_t>(played_) % levels.size()];
    // Start has already opened the first level, so only later ones are opened here.
    if (played_ > 0 && !run.OpenLevel(level, error)) return 1;
    const AutoplayRun::Outcome outcome = run.PlayLevel(level, frameLimit);
    ++(outcome.result == "win" ? tally_.wins : outcome.result == "lose" ? tally_.losses : tally_.timeouts);
    ReadLog(run.log());
    if (played_ == 0) firstKb_ = ResidentKb();
    // True only once, after the last level of the first pass; a shorter run leaves passKb_ at 0.
    if (static_cast<size_t>(played_) + 1 == levels.size()) passKb_ = ResidentKb();
  }
  judged_ = static_cast<size_t>(played_) > levels.size();
  endKb_ = ResidentKb();
  return 0;
}

int SoakRun::Run(engine::ImageSource images) {
  const std::string contentDir = options_.contentDir.empty() ? GameSession::DefaultContentDir() : options_.contentDir;
  const std::vector<int> levels = LevelsIn(contentDir);
  if (levels.empty()) {
    PrintFailure("the content in " + contentDir + " has no levels to play");
    return 1;
  }
  // Declared before run and so destroyed after it: the folder outlasts the session that uses the
  // preferences file.
  ScratchFolder folder;
  const std::string prefs = options_.prefsPath.empty() ? (folder.path() / "prefs.sqlite").string() : options_.prefsPath;
  AutoplayRun run(options_);
  run.WatchFrames([this](std::chrono::nanoseconds length) { frames_.Add(length); });
  std::string error;
  // PlayAll runs only if Start succeeded, and whichever fails leaves its reason in error.
  if (!run.Start({OpenPrefs(prefs), nullptr, std::move(images), std::make_unique<HeadlessScreen>()}, levels.front(),
                 error) ||
      PlayAll(run, levels, error) != 0) {
    PrintFailure(error);
    // Exit code 2 marks a bad level or loadout on the command line, 1 any other failure.
    return run.badCommand() ? 2 : 1;
  }
  std::printf("%s\n", Line().c_str());
  const std::optional<double> growth = GrowthPercent();
  // Growth of exactly 5.0 percent already fails. A run without a growth figure can still fail on
  // its log.
  return (growth && *growth >= kMaxGrowthPercent) || Unexpected() ? 1 : 0;
}

std::optional<double> SoakRun::GrowthPercent() const {
  if (!judged_ || passKb_ <= 0) return std::nullopt;
  // From 200000 KB to 206000 KB is 3 percent; memory that shrank gives a negative figure, which
  // passes.
  return (endKb_ - passKb_) * 100.0 / static_cast<double>(passKb_);
}

std::string SoakRun::Line() const {
  nlohmann::ordered_json line;
  line["levels"] = played_;
  line["seed"] = options_.seed;
  line["wins"] = tally_.wins;
  line["losses"] = tally_.losses;
  line["timeouts"] = tally_.timeouts;
  line["rssFirstLevelKb"] = firstKb_;
  line["rssFirstPassKb"] = passKb_;
  line["rssEndKb"] = endKb_;
  const std::optional<double> growth = GrowthPercent();
  // Written as null when growth was not judged, which keeps it distinct from a measured 0.
  line["rssGrowthPercent"] = growth ? nlohmann::ordered_json(Rounded(*growth)) : nlohmann::ordered_json();
  line["frameMs"] = {{"p50", Rounded(frames_.Percentile(0.5))},
                     {"p90", Rounded(frames_.Percentile(0.9))},
                     {"p99", Rounded(frames_.Percentile(0.99))},
                     {"max", Rounded(frames_.MaxMs())}};
  int expected = 0;
  for (const auto& [text, count] : expected_) expected += count;
  line["expectedLogLines"] = expected;
  nlohmann::ordered_json unexpected = nlohmann::ordered_json::array();
  for (const auto& [text, count] : unexpected_) unexpected.push_back({{"line", text}, {"count", count}});
  line["unexpectedLogLines"] = unexpected;
  return line.dump();
}

}  // namespace evacapp
