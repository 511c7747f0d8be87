// The thirty levels of the three worlds in the game's own level scene: each loads cleanly
// with the soldier on its spawn point, one helicopter and everything in reach, and matches
// what tools/levels/make_levels.py describes; world 1's waves climb a curve without spikes to
// the Warlord, every world plays every kind of mission and ends at its boss; and the street
// with the city behind it fills every screen shape all along a level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "backend/sdl/sdl_image_source.h"
#include "core/level_wave.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "player/camera_follow.h"
#include "player/player_controller.h"
#include "progress/global_value.h"
#include "support/scene_lookup.h"

namespace evacgame {
namespace {

constexpr int kLevels = 30;
constexpr int kLevelsPerWorld = 10;

// A level as the game opens it: the logo scene's settings object lives on into the level
// scene, which places the level chosen; or, fromLogo false, the level scene opened alone.
class PlayedLevel {
 public:
  PlayedLevel(int level, bool fromLogo = true, int width = 1280, int height = 720, engine::ImageSource images = {}) {
    session = std::make_unique<evacapp::GameSession>(
        evacapp::SessionSettings{{}, 0, level},
        evacapp::SessionBackends{std::make_unique<engine::MemoryPrefsBackend>(), nullptr, std::move(images)});
    session->SetScreenSize(width, height);
    std::string error;
    started = session->Start(fromLogo ? "Logo" : "Playing", error);
    if (started && fromLogo) {
      engine::SceneManager::LoadScene("Playing");
      Step();
    }
    // The spawn point places the soldier a frame after it starts.
    Step(3);
  }
  ~PlayedLevel() {
    session.reset();
    GlobalValue::levelPlaying = 1;
    engine::Screen::SetResolution(1280, 720);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->engine().Step(1.0f / 60.0f);
  }
  engine::GameObject* Find(const std::string& name) const {
    return engine::test_support::FindObject(session->engine().world(), name);
  }

  std::unique_ptr<evacapp::GameSession> session;
  bool started = false;
};

// How many components of the scene, inactive ones too, have that content type name.
int CountOfType(evacapp::GameSession& session, const std::string& type) {
  int count = 0;
  for (const auto& object : engine::World::Current().objects()) {
    if (object->IsDestroying()) continue;
    for (const auto& component : object->components()) {
      count += session.content().registry().NameOf(*component) == type ? 1 : 0;
    }
  }
  return count;
}

TEST(LevelContentTest, EveryLevelLoadsCleanlyWithOneHelicopterAndEverythingInReach) {
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("Level " + std::to_string(level));
    engine::LogCapture log;
    PlayedLevel game(level);
    ASSERT_TRUE(game.started);
    for (const engine::LogLine& line : log.Lines()) {
      // Tests may run without the baked art, whose sheets then show placeholders.
      if (line.text.starts_with("render: image")) continue;
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    ASSERT_NE(LevelWave::Instance(), nullptr);
    EXPECT_EQ(LevelWave::Instance()->name(), "Level " + std::to_string(level));
    EXPECT_FALSE(LevelWave::Instance()->missionInformation.empty());
    EXPECT_EQ(CountOfType(*game.session, "LevelWave"), 1);
    EXPECT_EQ(CountOfType(*game.session, "HellicopterFinishPoint"), 1);
    // The suburb's street is the scene's own backdrop; the later worlds show their own set.
    const std::string backdrop[] = {"Sprites/Backgrounds/", "Sprites/Backgrounds/Factory_",
                                    "Sprites/Backgrounds/Harbour_"};
    for (const char* layer : {"Far", "Mid", "Near"}) {
      const auto* shown = game.Find(std::string("Background ") + layer)->GetComponent<engine::SpriteRenderer>();
      EXPECT_EQ(shown->sprite.path(), backdrop[(level - 1) / kLevelsPerWorld] + layer);
    }

    engine::GameObject* soldier = game.Find("Soldier");
    const engine::Transform* content = LevelWave::Instance()->transform();
    const engine::Transform* spawn = content->Find("PlayerShowpoint");
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(soldier->transform()->position(), spawn->position());

    // The soldier walks the band of heights his controller keeps, half a unit inside the
    // camera's bounds: the spawn point, every prop, pickup and trigger, the helicopter and
    // the girl must lie where he can go, and the fence across his way.
    const PlayerController* walker = soldier->GetComponent<PlayerController>();
    const CameraFollow* camera = CameraFollow::Instance();
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(camera, nullptr);
    std::vector<const engine::Transform*> placed{spawn};
    for (const char* group : {"Props", "Pickups", "Waves", "Objectives"}) {
      const engine::Transform* items = content->Find(group);
      ASSERT_NE(items, nullptr) << group;
      EXPECT_GT(items->childCount(), 0u) << group;
      placed.insert(placed.end(), items->children().begin(), items->children().end());
    }
    for (const engine::Transform* item : placed) {
      const engine::Vec3 p = item->position();
      const std::string& name = item->gameObject()->name();
      EXPECT_GE(p.x, camera->limitLeft + 0.5f) << name;
      EXPECT_LE(p.x, camera->limitRight - 0.5f) << name;
      if (name == "Fence") {
        // Its foot below the street's near edge, so it stands across every depth of it.
        EXPECT_LT(p.y, walker->limitBelowPos) << name;
        continue;
      }
      EXPECT_GE(p.y, walker->limitBelowPos) << name;
      EXPECT_LE(p.y, walker->limitAbovePos) << name;
    }
  }
}

// What a level's content says, read from its file: the mission, and each wave trigger's
// groups with the kinds they send and the health those bring.
struct LevelPlan {
  int missionType = 0;
  int showHelicopter = 0;
  float timer = 0.0f;
  std::set<std::string> kinds;
  std::set<int> sides;  // SpawnPos of every group
  long health = 0;
  bool waveOnStart = false;
  bool cameraLock = false;
  int bosses = 0;  // groups that bring one
  bool bossInTheLastWaveOnly = true;
  int fences = 0;
  int girls = 0;
};

const nlohmann::json kNone = nlohmann::json::array();
const std::set<std::string> kBosses{"Enemies/Warlord", "Enemies/Juggernaut", "Enemies/Overlord"};

// The list under key, or an empty one.
const nlohmann::json& ListOf(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? kNone : *found;
}

const nlohmann::json* FieldsIn(const nlohmann::json& object, const std::string& type) {
  for (const nlohmann::json& component : ListOf(object, "components")) {
    if (component["type"] == type) return &component["fields"];
  }
  return nullptr;
}

long TemplateHealth(const std::string& path) {
  auto enemy = engine::Content::Current().resources().LoadTemplate(path);
  if (!enemy) return 0;
  const nlohmann::json* fields = FieldsIn(enemy->root, "SmartEnemyGrounded");
  return fields ? fields->value("health", 0L) : 0L;
}

// The children of the level's child of that name.
const nlohmann::json& ChildrenOf(const nlohmann::json& level, const std::string& name) {
  for (const nlohmann::json& child : ListOf(level, "children")) {
    if (child["name"] == name) return ListOf(child, "children");
  }
  return kNone;
}

// A wave's share of the level's enemy health: each enemy of a group is one of its kinds
// at random, so a group counts the average of its kinds.
void AddWave(const nlohmann::json& wave, bool last, LevelPlan& plan) {
  for (const nlohmann::json& group : wave["enemyWave"]["enemySpawns"]) {
    const nlohmann::json& kinds = group["enemy"];
    double health = 0.0;
    for (const nlohmann::json& kind : kinds) {
      const std::string path = kind;  // "Enemies/KIND"
      plan.kinds.insert(path.substr(path.find('/') + 1));
      if (kBosses.contains(path)) {
        ++plan.bosses;
        plan.bossInTheLastWaveOnly = plan.bossInTheLastWaveOnly && last;
      }
      health += static_cast<double>(TemplateHealth(path)) / static_cast<double>(kinds.size());
    }
    plan.health +=
        static_cast<long>(group["numberEnemy"].get<int>() * health * (1.0 + group.value("customHealth", 0.0)));
    plan.sides.insert(group.value("spawnPos", 0));
  }
  plan.waveOnStart = plan.waveOnStart || wave.value("beginOnStart", false);
  plan.cameraLock = plan.cameraLock || wave.value("useLimitOption", false);
}

LevelPlan PlanOf(int level) {
  auto content = engine::Content::Current().resources().LoadTemplate("Levels/Level " + std::to_string(level));
  LevelPlan plan;
  if (!content) return plan;
  const nlohmann::json* holder = FieldsIn(content->root, "LevelWave");
  const nlohmann::json mission = holder ? holder->value("mission", nlohmann::json::object()) : nlohmann::json::object();
  plan.missionType = mission.value("missionType", 0);
  plan.showHelicopter = mission.value("showHelicopter", 0);
  plan.timer = mission.value("timer", 180.0f);
  const nlohmann::json& waves = ChildrenOf(content->root, "Waves");
  for (size_t i = 0; i < waves.size(); ++i) AddWave(*FieldsIn(waves[i], "WaveTrigger"), i + 1 == waves.size(), plan);
  for (const nlohmann::json& objective : ChildrenOf(content->root, "Objectives")) {
    plan.fences += objective["template"] == "Objectives/Fence" ? 1 : 0;
    plan.girls += objective["template"] == "Objectives/Girl" ? 1 : 0;
  }
  return plan;
}

constexpr int kNormal = 0, kSurvivor = 1, kFence = 2, kGirl = 3;  // MISSION_TYPE
constexpr int kRight = 1;                                         // SpawnPos

// World 1 teaches the kinds on a curve with no spikes: level 1 is Grunts on the way to the
// helicopter; each level after brings at most one kind not met before and more health to cut
// through than the one before it; the Warlord comes last, in the closing wave of level 10.
TEST(LevelContentTest, TheFirstWorldClimbsOneNewKindAtATimeToTheWarlordAtTheEnd) {
  PlayedLevel game(1);
  ASSERT_TRUE(game.started);
  std::set<std::string> met;
  long lastHealth = 0;
  for (int level = 1; level <= kLevelsPerWorld; ++level) {
    SCOPED_TRACE("Level " + std::to_string(level));
    const LevelPlan plan = PlanOf(level);
    EXPECT_TRUE(plan.waveOnStart);
    EXPECT_GT(plan.health, lastHealth);
    lastHealth = plan.health;
    int fresh = 0;
    for (const std::string& kind : plan.kinds) fresh += met.insert(kind).second ? 1 : 0;
    EXPECT_LE(fresh, 1) << "kinds met for the first time";
    EXPECT_EQ(plan.kinds.contains("Warlord"), level == kLevelsPerWorld);
    EXPECT_TRUE(plan.bossInTheLastWaveOnly);
    if (level == 1) {
      EXPECT_EQ(plan.missionType, kNormal);
      EXPECT_EQ(plan.kinds, std::set<std::string>{"Grunt"});
    }
  }
  EXPECT_EQ(met, (std::set<std::string>{"Grunt", "Runner", "Brute", "Bloater", "Hazmat", "Gunner", "Warlord"}));
}

// Each world plays every kind of mission: the fence to hold against waves from one side, the
// girl to bring to the helicopter, a minute or so to survive until the helicopter comes, and
// the walk to it. Enemies come from both edges and out of the ground, some waves hold the
// camera, and the world's boss comes in the closing wave of its last level, nowhere else.
// Every level sends a wave at the start, so a soldier who stands still meets it.
TEST(LevelContentTest, EachWorldPlaysEveryMissionAndEndsAtItsBoss) {
  PlayedLevel game(1);
  ASSERT_TRUE(game.started);
  const char* bosses[] = {"Warlord", "Juggernaut", "Overlord"};
  for (int world = 1; world <= kLevels / kLevelsPerWorld; ++world) {
    SCOPED_TRACE("World " + std::to_string(world));
    std::set<int> missions, sides;
    int locks = 0;
    for (int level = (world - 1) * kLevelsPerWorld + 1; level <= world * kLevelsPerWorld; ++level) {
      SCOPED_TRACE("Level " + std::to_string(level));
      const LevelPlan plan = PlanOf(level);
      missions.insert(plan.missionType);
      sides.insert(plan.sides.begin(), plan.sides.end());
      locks += plan.cameraLock ? 1 : 0;
      EXPECT_TRUE(plan.waveOnStart);
      const bool last = level == world * kLevelsPerWorld;
      EXPECT_EQ(plan.bosses, last ? 1 : 0);
      EXPECT_EQ(plan.kinds.contains(bosses[world - 1]), last);
      EXPECT_TRUE(plan.bossInTheLastWaveOnly);
      EXPECT_EQ(plan.fences, plan.missionType == kFence ? 1 : 0);
      EXPECT_EQ(plan.girls, plan.missionType == kGirl ? 1 : 0);
      EXPECT_EQ(plan.showHelicopter == 1, plan.missionType == kSurvivor) << "only the siege waits for its helicopter";
      if (plan.missionType == kSurvivor) {
        EXPECT_GE(plan.timer, 60.0f);
        EXPECT_LE(plan.timer, 90.0f);
      }
      if (plan.missionType == kFence) {
        EXPECT_EQ(plan.sides, std::set<int>{kRight}) << "the fence faces one way";
      }
    }
    EXPECT_EQ(missions, (std::set<int>{kNormal, kSurvivor, kFence, kGirl}));
    EXPECT_EQ(sides, (std::set<int>{0, 1, 2, 3}));
    EXPECT_GE(locks, kLevelsPerWorld / 2);
  }
}

// The committed levels are what the script describes: an edit of one by hand would be lost
// the next time the script runs.
TEST(LevelContentTest, TheLevelsAreWhatTheirScriptWrites) {
  namespace fs = std::filesystem;
  const fs::path python = "/usr/bin/python3";
  if (!fs::exists(python)) GTEST_SKIP() << "no " << python;
  const std::string command =
      python.string() + " " + (fs::path(EVAC_SOURCE_DIR) / "tools/levels/make_levels.py").string() + " --check";
  EXPECT_EQ(std::system(command.c_str()), 0) << "regenerate with: " << command.substr(0, command.size() - 8);
}

#ifdef EVAC_ART_DIR
// The quads the background art paints, as the renderer lays them out (unturned, unmirrored).
std::vector<engine::DrawQuad> BackdropQuads(const engine::DrawList& list, int artId) {
  std::vector<engine::DrawQuad> quads;
  for (const engine::DrawCommand& command : list.commands) {
    const auto* quad = std::get_if<engine::DrawQuad>(&command);
    if (quad && quad->texture == artId) quads.push_back(*quad);
  }
  return quads;
}

// Whether one of the quads paints the screen point fully opaque, read from the art's own
// pixels where the quad's scrolled texture lands.
bool Covers(const std::vector<engine::DrawQuad>& quads, const engine::Texture& art, engine::Vec2 point) {
  for (const engine::DrawQuad& quad : quads) {
    const float fx = (point.x - (quad.center.x - quad.size.x / 2)) / quad.size.x;
    const float fy = (point.y - (quad.center.y - quad.size.y / 2)) / quad.size.y;
    if (fx < 0.0f || fx >= 1.0f || fy < 0.0f || fy >= 1.0f) continue;
    const float u = fx + quad.uvOffset.x - std::floor(fx + quad.uvOffset.x);
    const float v = fy - quad.uvOffset.y - std::floor(fy - quad.uvOffset.y);
    const auto x = static_cast<size_t>(quad.source.x + u * quad.source.width);
    const auto y = static_cast<size_t>(quad.source.y + v * quad.source.height);
    if (art.pixels[(y * static_cast<size_t>(art.width) + x) * 4 + 3] == 255) return true;
  }
  return false;
}

TEST(LevelContentTest, TheStreetAndTheCityFillEveryScreenShapeAllAlongTheLevel) {
  struct Case {
    int width, height;
    bool fromLogo;
  };
  // The level scene opened alone keeps its camera's size, so the widest screen sees the most.
  const Case cases[] = {{1280, 720, true}, {960, 720, true}, {1560, 720, true}, {1560, 720, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.fromLogo ? " from the logo" : " alone"));
    PlayedLevel game(1, c.fromLogo, c.width, c.height, [](const std::string& name) {
      // The other sheets are left to placeholders: only this one is looked at.
      return name == "Backgrounds" ? engine::LoadPngImage(EVAC_ART_DIR, name) : std::nullopt;
    });
    ASSERT_TRUE(game.started);
    const int artId = game.session->textures().Find("Backgrounds");
    ASSERT_GE(artId, 0);
    const CameraFollow* camera = CameraFollow::Instance();
    ASSERT_NE(camera, nullptr);
    engine::Transform* soldier = game.Find("Soldier")->transform();
    // The soldier is set down all along the street: the wave triggers he would land in are
    // taken away, so none of them holds the camera.
    LevelWave::Instance()->transform()->Find("Waves")->gameObject()->SetActive(false);
    // From the left bound to the right one in steps of a third of a 16:9 view, so the
    // camera runs its whole range.
    constexpr float kStride = 4.5f;
    const int stops = static_cast<int>((camera->limitRight - camera->limitLeft) / kStride);
    for (int stop = 0; stop <= stops; ++stop) {
      const float x = camera->limitLeft + static_cast<float>(stop) * kStride;
      soldier->SetPosition({x, -2.0f, 0.0f});
      game.Step(2);
      const std::vector<engine::DrawQuad> quads = BackdropQuads(game.session->drawList(), artId);
      // Looked up after the step: sheets loaded meanwhile may move the bank's store.
      const engine::Texture& art = *game.session->textures().Get(artId);
      for (const engine::DrawQuad& quad : quads) ASSERT_TRUE(quad.rotation == 0.0f && !quad.flipX && !quad.flipY);
      int gaps = 0;
      engine::Vec2 first;
      for (int py = 0; py < c.height; py += 8) {
        for (int px = 0; px < c.width; px += 8) {
          const engine::Vec2 point{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f};
          if (Covers(quads, art, point)) continue;
          if (gaps++ == 0) first = point;
        }
      }
      EXPECT_EQ(gaps, 0) << "soldier at x = " << x << ": nothing opaque behind screen point " << first.x << ", "
                         << first.y;
    }
  }
}
#endif

}  // namespace
}  // namespace evacgame
