#pragma once
// A busy level, shared by the frame benchmark and the allocation test: the level scene of the
// game's content (level 1, play begun as the mission panel begins it) with a mixed crowd of
// the content's enemies on both sides of the soldier, walking at him and striking, shooting
// and throwing once in reach, while he fires by himself at the ones ahead. Hits
// bring hit splashes, red numbers and health bars; the HUD counts his bullets.
//
// Nobody dies: the soldier's health outlasts any run and so does the crowd's, so every
// frame of a run is a frame of the same fight.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "enemies/smart_enemy_grounded.h"
#include "platform/content/content.h"
#include "platform/content/template_asset.h"
#include "platform/engine/engine.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "player/player_controller.h"

namespace evacbench {

inline constexpr float kBusyFrame = 1.0f / 60.0f;

class BusyLevel {
 public:
  /// The kinds, by turns; the boss is left out, as a level meets it alone.
  static constexpr std::array<const char*, 6> kKinds = {"Enemies/Grunt",  "Enemies/Runner", "Enemies/Brute",
                                                        "Enemies/Gunner", "Enemies/Hazmat", "Enemies/Bloater"};
  static constexpr int kCrowd = 40;
  // The crowd stands from kNearest to kFarthest units either side of the soldier: at 3 units
  // a second the last of it reaches him some 8 s of game time after the start.
  static constexpr float kNearest = 2.0f;
  static constexpr float kFarthest = 25.0f;
  static constexpr float kStreetTop = -0.8f;
  static constexpr float kStreetBottom = -3.65f;
  static constexpr int kEndless = 2'000'000'000;

  /// Builds the level and a crowd of those kinds by turns; error() says what failed, if anything did.
  explicit BusyLevel(std::span<const char* const> kinds = kKinds)
      : kinds_(kinds), session_({{}, 7, {}}, {std::make_unique<engine::MemoryPrefsBackend>(), nullptr, {}}) {
    session_.SetScreenSize(1280, 720);
    if (!session_.StartLevel(1, error_)) return;
    auto* soldier = engine().world().FindObjectOfType<evacgame::PlayerController>();
    if (!soldier) {
      error_ = "the level has no soldier";
      return;
    }
    soldier->health = kEndless;
    engine().Step(kBusyFrame);
    evacgame::GameManager::Instance()->StartGame();
    soldier->autoFire = true;  // the finger on the trigger, as the controls setting has it
    const engine::Vec3 at = soldier->transform()->position();
    for (int i = 0; i < kCrowd && error_.empty(); ++i) Place(i, at);
  }

  const std::string& error() const { return error_; }
  evacapp::GameSession& session() { return session_; }
  engine::Engine& engine() { return session_.engine(); }
  void Step() { engine().Step(kBusyFrame); }
  /// Plays until every one of the crowd has struck at least once (its first strike sizes
  /// what it keeps for the next), or for at most that many frames; the frames played.
  int PlayUntilAllStruck(int mostFrames) {
    std::vector<bool> struck(crowd_.size(), false);
    size_t left = crowd_.size();
    int frames = 0;
    for (; left > 0 && frames < mostFrames; ++frames) {
      Step();
      for (size_t i = 0; i < crowd_.size(); ++i) {
        const auto* enemy = crowd_[i].Get();
        if (struck[i] || !enemy || enemy->enemyState != evacgame::ENEMYSTATE::ATTACK) continue;
        struck[i] = true;
        --left;
      }
    }
    return frames;
  }

  /// The shares of the crowd walking and attacking now, and whether the soldier still plays.
  double Share(evacgame::ENEMYSTATE state) const {
    int count = 0;
    for (const engine::Ref<evacgame::SmartEnemyGrounded>& enemy : crowd_) {
      if (const auto* live = enemy.Get(); live && live->enemyState == state) ++count;
    }
    return static_cast<double>(count) / kCrowd;
  }
  /// How many hits the crowd took so far.
  int HitsTaken() const {
    int hits = 0;
    for (const engine::Ref<evacgame::SmartEnemyGrounded>& enemy : crowd_) {
      if (const auto* live = enemy.Get()) hits += live->health - live->currentHealth > 0 ? 1 : 0;
    }
    return hits;
  }

 private:
  // Enemy i stands by turns right and left of the soldier, evenly farther out, at heights
  // scattered over the street by the golden ratio.
  void Place(int i, engine::Vec3 soldier) {
    const std::string kind = kinds_[static_cast<size_t>(i) % kinds_.size()];
    auto made = session_.content().resources().LoadTemplate(kind);
    if (!made) {
      error_ = "no template " + kind;
      return;
    }
    const int k = i / 2;
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    const float along = kNearest + (kFarthest - kNearest) * (static_cast<float>(k) + 0.5f) / (kCrowd / 2);
    const float scatter = static_cast<float>(k) * 0.618034f;
    const float height =
        kStreetTop + (kStreetBottom - kStreetTop) * (scatter - static_cast<float>(static_cast<int>(scatter)));
    const engine::Vec3 spot{soldier.x + side * along, height, 0.0f};
    engine::GameObject* enemy = session_.content().Instantiate(*made, spot, std::nullopt);
    auto* body = enemy ? enemy->GetComponent<evacgame::SmartEnemyGrounded>() : nullptr;
    if (!body) {
      error_ = "the template " + kind + " did not build";
      return;
    }
    body->health = kEndless;  // read at its start, the next frame
    crowd_.emplace_back(body);
  }

  std::span<const char* const> kinds_;
  evacapp::GameSession session_;
  std::string error_;
  std::vector<engine::Ref<evacgame::SmartEnemyGrounded>> crowd_;
};

}  // namespace evacbench
