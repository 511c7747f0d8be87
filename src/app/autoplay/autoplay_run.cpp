/*
 * Plays levels in one game session by looping over view, decision, input and engine step. Start
 * has to succeed before PlayLevel or OpenLevel, since it creates the session and the input they
 * use. PlayLevel runs until the game manager reports an end, the frames run out or a quit is asked
 * for; OpenLevel then brings up the next level's mission panel for another PlayLevel. The tally
 * gathers shots and coins along the way.
 */
#include "app/autoplay/autoplay_run.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/autoplay/player_view.h"
#include "core/game_manager.h"
#include "core/menu_manager.h"
#include "platform/content/json_field_writer.h"
#include "platform/engine/application.h"
#include "platform/input/input_system.h"
#include "platform/time/time.h"
#include "player/player_controller.h"
#include "progress/global_value.h"
#include "weapons/gun_manager.h"

namespace evacapp {
namespace {

// The autopilot's own chances come from a stream apart from the game's, so that its
// choices do not shift what the game draws; both follow from the run's seed.
constexpr std::uint64_t kAutopilotStream = 0x9e3779b97f4a7c15ULL;
// Bounds each of the two waits in OpenLevel, so that opening a level can take up to 1800 frames.
constexpr int kPanelWaitFrames = 900;

// "A,B" gives two names and "A," just one, while ",B" keeps an empty first name. Spaces are not
// trimmed.
std::vector<std::string> SplitLoadout(const std::string& text) {
  std::vector<std::string> names;
  std::stringstream in(text);
  for (std::string name; std::getline(in, name, ',');) names.push_back(name);
  return names;
}

// Two decimals: 12.3456 becomes 12.35.
double Rounded(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace

// The seed is read from options_, as the parameter has been moved from; options_ must therefore be
// declared before autopilot_ in the class.
AutoplayRun::AutoplayRun(AppOptions options)
    : options_(std::move(options)), autopilot_(options_.seed ^ kAutopilotStream) {}

// The quit handler holds this, so it must not outlive the run.
AutoplayRun::~AutoplayRun() { engine::Application::SetQuitHandler({}); }

bool AutoplayRun::HasLevel(int level) const {
  const std::string dir = options_.contentDir.empty() ? GameSession::DefaultContentDir() : options_.contentDir;
  return std::filesystem::is_regular_file(std::filesystem::path(dir) / "resources" / "Levels" /
                                          ("Level " + std::to_string(level) + ".json"));
}

bool AutoplayRun::Start(SessionBackends backends, int level, std::string& error) {
  if (!HasLevel(level)) {
    badCommand_ = true;
    error = "there is no level " + std::to_string(level) + " in the content";
    return false;
  }
  session_ = std::make_unique<GameSession>(SessionSettings{options_.contentDir, options_.seed, std::nullopt},
                                           std::move(backends));
  if (!session_->StartLevel(level, error)) return false;
  // Keeps a reference to the session's input, so the session has to outlive it.
  input_ = std::make_unique<AutopilotInput>(session_->input());
  engine::Application::SetQuitHandler([this](int) { quitAsked_ = true; });
  return options_.loadout.empty() || ApplyLoadout(error);
}

// The gun choice's two slots: the first name must be a gun of the first slot, the second
// one of the second.
bool AutoplayRun::ApplyLoadout(std::string& error) {
  evacgame::GunManager* guns = evacgame::GunManager::Instance();
  const std::vector<std::string> names = SplitLoadout(options_.loadout);
  // Set before the checks so that each early return counts as a bad command, and cleared once all
  // the names are accepted.
  badCommand_ = true;
  // One name is enough; the second slot is then left alone.
  if (!guns || names.empty() || names.size() > 2) {
    error = "option --loadout expects GUN_A,GUN_B, got \"" + options_.loadout + "\"";
    return false;
  }
  for (size_t slot = 0; slot < names.size(); ++slot) {
    evacgame::GunTypeID* chosen = nullptr;
    for (const auto& entry : guns->listGun) {
      if (entry && entry->gunID == names[slot]) chosen = entry.Get();
    }
    // The gun type's numeric value must equal the slot index: 0 for the first name, 1 for the
    // second.
    if (!chosen || static_cast<size_t>(chosen->gunType) != slot) {
      error = "option --loadout: no gun \"" + names[slot] + "\" for slot " + (slot == 0 ? "A" : "B");
      return false;
    }
    chosen->isUnlocked(true);
    evacgame::GlobalValue::pickGun(*chosen);
  }
  badCommand_ = false;
  guns->ResetPlayerCarryGun();
  return true;
}

// The view is captured before the step, so the hands answer what the last step left, and the tally
// looks at the outcome.
void AutoplayRun::Frame() {
  const PlayerView view = PlayerView::Capture(session_->engine().world());
  input_->Apply(autopilot_.Decide(view), view.automaticGun);
  Step();
  tally_.Observe();
}

// Times the engine step alone; the autopilot's own work is not in the figure given to the watcher.
void AutoplayRun::Step() {
  const auto begin = std::chrono::steady_clock::now();
  session_->engine().Step(kFixedStep);
  if (watcher_) watcher_(std::chrono::steady_clock::now() - begin);
}

AutoplayRun::Outcome AutoplayRun::PlayLevel(int level, int frameLimit) {
  autopilot_.NewLevel();
  tally_.Reset();
  // "timeout" stands unless an end is seen, so it also covers a run cut short by a quit.
  Outcome outcome{level, "timeout"};
  double begun = -1.0;
  for (int frame = 0; frame < frameLimit && !quitAsked_; ++frame) {
    Frame();
    const evacgame::GameManager* hub = evacgame::GameManager::Instance();
    if (!hub) continue;
    // Play time starts when the game first leaves the menu state, not at frame 0: left at 2.5 and
    // won at 62.5 gives 60 seconds. It stays 0 if the menu is never left.
    if (begun < 0.0 && hub->State != evacgame::GameState::Menu) begun = engine::Time::time();
    if (hub->State == evacgame::GameState::Success || hub->State == evacgame::GameState::GameOver) {
      outcome.result = hub->State == evacgame::GameState::Success ? "win" : "lose";
      break;
    }
  }
  outcome.seconds = begun < 0.0 ? 0.0 : Rounded(engine::Time::time() - begun);
  outcome.shots = tally_.shots();
  outcome.coins = tally_.coins();
  outcome.health = SoldierHealth();
  // OpenLevel steps the engine without applying hands, so a stick or button still held would carry
  // on into it.
  input_->Release();
  return outcome;
}

// Reads the health through the soldier's reflected fields. A missing soldier or field gives 0, and
// a value below zero is raised to 0; 41.6 is reported as 42.
int AutoplayRun::SoldierHealth() const {
  evacgame::PlayerController* soldier = evacgame::GameManager::RegisteredSoldier();
  if (!soldier) return 0;
  engine::JsonFieldWriter writer([](engine::Object*) { return nlohmann::json(); });
  soldier->Fields(writer);
  const float health = writer.Take().value("currentHealth", 0.0f);
  return static_cast<int>(std::lround(std::max(health, 0.0f)));
}

// The result panel comes up after the level's end; its next button opens the next level.
// Any other level is opened the way that button does it, as the level map would.
bool AutoplayRun::OpenLevel(int level, std::string& error) {
  std::optional<engine::Vec2> next;
  for (int frame = 0; frame < kPanelWaitFrames && !next; ++frame) {
    Step();
    const PlayerView view = PlayerView::Capture(session_->engine().world());
    if (view.panel == PlayerView::Panel::Won) next = view.nextButton;
    // After a loss next stays empty, which leads to the menu manager's way below.
    if (view.panel == PlayerView::Panel::Lost) break;
  }
  evacgame::MenuManager* menus = evacgame::MenuManager::Instance();
  if (next && level == evacgame::GlobalValue::levelPlaying + 1) {
    session_->input().PointerDown(*next);
    session_->input().PointerUp(*next);
  } else if (menus) {
    // Set one below the wanted level because LoadNextLevel moves on by one: for level 7 it is 6.
    evacgame::GlobalValue::levelPlaying = level - 1;
    menus->LoadNextLevel();
  }
  if (AwaitMissionPanel()) return true;
  error = "level " + std::to_string(level) + " did not open its mission panel";
  return false;
}

// Waits for a game manager with another object id that is in the menu state. Without the id test
// the old level's manager could be taken for the new one, so this must be called before the new
// one appears.
bool AutoplayRun::AwaitMissionPanel() {
  const engine::Ref<evacgame::GameManager> previous(evacgame::GameManager::Instance());
  for (int frame = 0; frame < kPanelWaitFrames; ++frame) {
    Step();
    const engine::Ref<evacgame::GameManager> hub(evacgame::GameManager::Instance());
    if (hub && hub.id() != previous.id() && hub->State == evacgame::GameState::Menu) return true;
  }
  return false;
}

// ordered_json keeps the keys in the order they are added here, where plain json would sort them;
// dump() without an indent keeps it all on one line.
std::string AutoplayRun::Line(const Outcome& outcome, std::uint64_t seed) {
  nlohmann::ordered_json line;
  line["level"] = outcome.level;
  line["seed"] = seed;
  line["result"] = outcome.result;
  line["seconds"] = outcome.seconds;
  line["shots"] = outcome.shots;
  line["coins"] = outcome.coins;
  line["health"] = outcome.health;
  return line.dump();
}

}  // namespace evacapp
