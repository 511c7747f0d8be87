// The game's own levels in the game's own level scene: each loads cleanly with the soldier on
// its spawn point and everything in reach, its enemies grow harder level by level, and the
// street with the city behind it fills every screen shape all along the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "backend/sdl/sdl_image_source.h"
#include "core/level_wave.h"
#include "enemies/smart_enemy_grounded.h"
#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"
#include "player/camera_follow.h"
#include "player/player_controller.h"
#include "progress/global_value.h"
#include "support/scene_lookup.h"

namespace evacgame {
namespace {

constexpr int kLevels = 3;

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

TEST(LevelContentTest, EveryLevelLoadsCleanlyWithTheSoldierOnItsSpawnPointAndEverythingInReach) {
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

    engine::GameObject* soldier = game.Find("Soldier");
    const engine::Transform* content = LevelWave::Instance()->transform();
    const engine::Transform* spawn = content->Find("PlayerShowpoint");
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(soldier->transform()->position(), spawn->position());

    // The soldier walks the band of heights his controller keeps, half a unit inside the
    // camera's bounds: the spawn point and every prop, pickup and enemy must lie where he can go.
    const PlayerController* walker = soldier->GetComponent<PlayerController>();
    const CameraFollow* camera = CameraFollow::Instance();
    ASSERT_NE(walker, nullptr);
    ASSERT_NE(camera, nullptr);
    std::vector<const engine::Transform*> placed{spawn};
    for (const char* group : {"Props", "Pickups", "Enemies"}) {
      const engine::Transform* items = content->Find(group);
      ASSERT_NE(items, nullptr) << group;
      EXPECT_GT(items->childCount(), 0u) << group;
      placed.insert(placed.end(), items->children().begin(), items->children().end());
    }
    for (const engine::Transform* item : placed) {
      const engine::Vec3 p = item->position();
      EXPECT_GE(p.y, walker->limitBelowPos) << item->gameObject()->name();
      EXPECT_LE(p.y, walker->limitAbovePos) << item->gameObject()->name();
      EXPECT_GE(p.x, camera->limitLeft + 0.5f) << item->gameObject()->name();
      EXPECT_LE(p.x, camera->limitRight - 0.5f) << item->gameObject()->name();
    }
  }
}

// Each level a harder fight than the last: level 1 brings Grunts and Runners, level 2 adds
// Brutes and a Bloater, level 3 every kind with the Warlord near the end; more health to
// cut through each time, every enemy ahead of the soldier and some rising from the ground.
TEST(LevelContentTest, EachLevelIsAHarderFightThanTheLastWithTheWarlordAtTheEndOfTheLast) {
  const std::set<std::string> kinds[kLevels] = {
      {"Grunt", "Runner"},
      {"Grunt", "Runner", "Brute", "Bloater"},
      {"Grunt", "Runner", "Brute", "Bloater", "Hazmat", "Gunner", "Warlord"},
  };
  long lastHealth = 0;
  size_t lastCount = 0;
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("Level " + std::to_string(level));
    PlayedLevel game(level);
    ASSERT_TRUE(game.started);
    const engine::Transform* content = LevelWave::Instance()->transform();
    const engine::Transform* foes = content->Find("Enemies");
    ASSERT_NE(foes, nullptr);
    const float spawnX = content->Find("PlayerShowpoint")->position().x;
    std::map<std::string, std::vector<float>> placed;  // kind: where each stands along the street
    long health = 0;
    int burrowing = 0;
    float farthest = spawnX;
    for (const engine::Transform* foe : foes->children()) {
      const auto* enemy = foe->gameObject()->GetComponent<SmartEnemyGrounded>();
      const auto* animator = foe->gameObject()->GetComponent<engine::Animator>();
      ASSERT_TRUE(enemy && animator && animator->animationSet()) << foe->gameObject()->name();
      EXPECT_FALSE(enemy->IsRefused()) << foe->gameObject()->name();
      const std::string& set = animator->animationSet().path();  // "Enemies/KIND"
      placed[set.substr(set.find('/') + 1)].push_back(foe->position().x);
      health += enemy->health;
      if (enemy->startBehavior == STARTBEHAVIOR::BURROWUP) ++burrowing;
      EXPECT_GT(foe->position().x, spawnX + 5.0f) << foe->gameObject()->name() << " stands ahead of the soldier";
      farthest = std::max(farthest, foe->position().x);
    }
    std::set<std::string> present;
    for (const auto& [kind, xs] : placed) present.insert(kind);
    EXPECT_EQ(present, kinds[level - 1]);
    EXPECT_GT(health, lastHealth);
    EXPECT_GE(foes->childCount(), lastCount);
    EXPECT_GE(burrowing, 2) << "some rise out of the ground";
    lastHealth = health;
    lastCount = foes->childCount();
    if (placed.contains("Warlord")) {
      ASSERT_EQ(placed["Warlord"].size(), 1u);
      EXPECT_GT(placed["Warlord"][0], farthest - 5.0f) << "the boss waits near the end of the street";
    }
  }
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
    const engine::Texture& art = *game.session->textures().Get(artId);
    const CameraFollow* camera = CameraFollow::Instance();
    ASSERT_NE(camera, nullptr);
    engine::Transform* soldier = game.Find("Soldier")->transform();
    // From the left bound to the right one in steps of a third of a 16:9 view, so the
    // camera runs its whole range.
    constexpr float kStride = 4.5f;
    const int stops = static_cast<int>((camera->limitRight - camera->limitLeft) / kStride);
    for (int stop = 0; stop <= stops; ++stop) {
      const float x = camera->limitLeft + static_cast<float>(stop) * kStride;
      soldier->SetPosition({x, -2.0f, 0.0f});
      game.Step(2);
      const std::vector<engine::DrawQuad> quads = BackdropQuads(game.session->drawList(), artId);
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
