// One whole frame of a level with a crowd of enemies: the level scene of the game's content
// with its soldier, and N grunts spread along the street on both sides of him, walking at
// him and striking him once in reach. Each iteration is one engine Step at 1/60 s: physics,
// detection, walking, strikes, health bars, routines, the interface and the draw list the
// painter would be handed (nothing is painted; the session has no sound device).
//
// The grunt is the game's own Enemies/Grunt template when the content ships one, else the
// bench's copy in bench/data/Grunt.json, built from the same parts over the game's Grunt
// animation set, effects and sounds; the label says which one ran.
//
// The soldier gets a health no crowd wears down in a run, so the level stays in play; the
// enemies are never hurt, so the crowd keeps coming. The counters give the share of the
// crowd walking and attacking at the end of the timed frames, to show it kept fighting.
// Every run times the same frames (kTimedFrames), so builds compare like for like.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "bench/quiet_log.h"
#include "core/game_manager.h"
#include "enemies/smart_enemy_grounded.h"
#include "platform/content/content.h"
#include "platform/content/json_reader.h"
#include "platform/content/template_asset.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "player/player_controller.h"

namespace {

using evacbench::QuietLog;

constexpr float kFrame = 1.0f / 60.0f;
// Two seconds of play before timing: the first strikes fill the pools (hit splashes, floating
// texts) and the nearest enemies reach the soldier.
constexpr int kWarmUpFrames = 120;
// The timed frames: ten seconds of play, always the same ones. As the crowd arrives more of
// it fights, so a run of its own length would time another stretch of the level after every
// change of speed; with a fixed count every build times the same frames.
constexpr int kTimedFrames = 600;
// The crowd stands from kNearest to kFarthest world units either side of the soldier, so at
// 3 units a second the last of it arrives some 20 s of game time after the start.
constexpr float kNearest = 2.5f;
constexpr float kFarthest = 60.0f;
// The street's floor band, where the soldier walks.
constexpr float kStreetTop = -0.8f;
constexpr float kStreetBottom = -3.65f;
// Health of the soldier: 10,000 strikes a second for a day would not use it up.
constexpr int kSoldierHealth = 2'000'000'000;

std::shared_ptr<const engine::Template> GruntTemplate(engine::Content& content, std::string& label) {
  if (auto shipped = content.resources().LoadTemplate("Enemies/Grunt")) {
    label = "content Enemies/Grunt";
    return shipped;
  }
  const std::string file = EVAC_BENCH_DATA_DIR "/Grunt.json";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<nlohmann::json> json = engine::JsonReader::Parse(text.str(), error);
  if (!json) return nullptr;
  auto made = std::make_shared<engine::Template>();
  made->path = "Grunt";
  made->file = file;
  made->root = std::move(*json);
  label = "bench/data/Grunt.json";
  return made;
}

// Where enemy i of count stands: by turns right and left of the soldier, evenly farther out,
// at heights scattered over the street by the golden ratio.
engine::Vec3 CrowdSpot(int i, int count, engine::Vec3 soldier) {
  const int perSide = (count + 1) / 2;
  const int k = i / 2;
  const float side = i % 2 == 0 ? 1.0f : -1.0f;
  const float along = kNearest + (kFarthest - kNearest) * (static_cast<float>(k) + 0.5f) / static_cast<float>(perSide);
  const float scatter = static_cast<float>(k) * 0.618034f;
  const float height =
      kStreetTop + (kStreetBottom - kStreetTop) * (scatter - static_cast<float>(static_cast<int>(scatter)));
  return {soldier.x + side * along, height, 0.0f};
}

void BM_EnemyFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  QuietLog log;
  evacapp::GameSession session({{}, 7, {}}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}});
  session.SetScreenSize(1280, 720);
  std::string error;
  if (!session.StartLevel(1, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Engine& engine = session.engine();
  auto* soldier = engine.world().FindObjectOfType<evacgame::PlayerController>();
  if (!soldier) {
    state.SkipWithError("the level has no soldier");
    return;
  }
  soldier->health = kSoldierHealth;
  engine.Step(kFrame);
  evacgame::GameManager::Instance()->StartGame();

  std::string label;
  std::shared_ptr<const engine::Template> grunt = GruntTemplate(session.content(), label);
  if (!grunt) {
    state.SkipWithError("no grunt template");
    return;
  }
  std::vector<evacgame::SmartEnemyGrounded*> crowd;
  crowd.reserve(static_cast<size_t>(count));
  const engine::Vec3 at = soldier->transform()->position();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* enemy = session.content().Instantiate(*grunt, CrowdSpot(i, count, at), std::nullopt);
    if (auto* body = enemy ? enemy->GetComponent<evacgame::SmartEnemyGrounded>() : nullptr) crowd.push_back(body);
  }
  if (static_cast<int>(crowd.size()) != count) {
    state.SkipWithError("the grunt template did not build");
    return;
  }
  for (int frame = 0; frame < kWarmUpFrames; ++frame) engine.Step(kFrame);

  for (auto _ : state) engine.Step(kFrame);

  int walking = 0;
  int attacking = 0;
  int dead = 0;
  for (const evacgame::SmartEnemyGrounded* enemy : crowd) {
    if (enemy->isDead) ++dead;
    if (enemy->enemyState == evacgame::ENEMYSTATE::WALK) ++walking;
    if (enemy->enemyState == evacgame::ENEMYSTATE::ATTACK) ++attacking;
  }
  if (const std::string* logged = log.FirstError()) {
    state.SkipWithError(logged->c_str());
  } else if (!evacgame::GameManager::IsPlaying()) {
    state.SkipWithError("the level left play: the soldier fell");
  } else if (dead == count || attacking == 0) {
    state.SkipWithError("the crowd stopped fighting");
  }
  state.counters["walking"] = static_cast<double>(walking) / count;
  state.counters["attacking"] = static_cast<double>(attacking) / count;
  state.SetLabel(label);
  state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_EnemyFrame)->Arg(2000)->Arg(10000)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
