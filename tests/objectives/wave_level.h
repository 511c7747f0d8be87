#pragma once
// A street for wave tests over the game's own content: the enemy range's camera, hub, sound
// and menu, with a following camera, a hand hint for the menu to show, a soldier stand-in
// and the level's wave runner whose two height points stand where the street band's top
// and bottom are in the level scene. Enemies are the game's own templates.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/menu_manager.h"
#include "enemies/enemy_range.h"
#include "objectives/level_enemy_manager.h"
#include "objectives/wave_trigger.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"
#include "player/camera_follow.h"

namespace evacgame::test {

class WaveLevel : public EnemyRange {
 protected:
  using TemplateRef = engine::AssetRef<engine::Template>;
  static constexpr float kTop = -0.8f;
  static constexpr float kBottom = -3.65f;

  void SetUp() override { Open(true); }

  /// A new street; withPoints false leaves the wave runner without height points.
  void Open(bool withPoints) {
    OpenGameContent();
    follow = Find("Main Camera")->AddComponent<CameraFollow>();
    hand = engine::GameObject::Create("Hand");
    hand->SetActive(false);
    MenuManager::Instance()->handDirection = hand;
    soldier = Soldier({0, -2});
    engine::GameObject* runner = engine::GameObject::Create("LevelEnemyManager");
    manager = runner->AddComponent<LevelEnemyManager>();
    if (withPoints) {
      manager->spawnPositionA = Point(runner, "Top", kTop);
      manager->spawnPositionB = Point(runner, "Bottom", kBottom);
    }
    manager->dunGround = Load("Effects/DunGround");
    Step();
  }

  TemplateRef Load(const std::string& path) { return {session->content().resources().LoadTemplate(path), path}; }
  /// A game template changed by hand (its root renamed to tell its copies apart).
  TemplateRef Variant(const std::string& path, const std::string& name,
                      const std::function<void(nlohmann::json&)>& change = {}) {
    auto copy = std::make_shared<engine::Template>(*Load(path).get());
    copy->root["name"] = name;
    if (change) change(copy->root);
    return {copy, path};
  }
  /// The fields of the root's component of that type in a template's JSON.
  static nlohmann::json& FieldsIn(nlohmann::json& root, const std::string& type) {
    for (auto& component : root["components"]) {
      if (component["type"] == type) return component["fields"];
    }
    throw std::runtime_error("no " + type + " in the template");
  }

  static EnemySpawn Group(std::vector<TemplateRef> enemy, int count = 1, SpawnPos where = SpawnPos::Right,
                          float wait = 0.0f, float rate = 0.0f) {
    EnemySpawn group;
    group.spawnPos = where;
    group.wait = wait;
    group.enemy = std::move(enemy);
    group.numberEnemy = count;
    group.rateMin = group.rateMax = rate;
    return group;
  }
  static EnemyWave Wave(std::vector<EnemySpawn> groups, float wait = 0.0f) {
    EnemyWave wave;
    wave.wait = wait;
    wave.enemySpawns = std::move(groups);
    return wave;
  }

  std::vector<engine::GameObject*> Spawned() const {
    std::vector<engine::GameObject*> spawned;
    for (const auto& enemy : manager->SpawnedEnemies()) spawned.push_back(enemy.Get());
    return spawned;
  }
  /// How many of the spawned enemies carry each name.
  std::map<std::string, int> SpawnedNames() const {
    std::map<std::string, int> names;
    for (engine::GameObject* enemy : Spawned()) ++names[enemy->name()];
    return names;
  }
  /// Live objects of that name, switched on or not.
  std::vector<engine::GameObject*> All(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    for (const auto& object : session->engine().world().objects()) {
      if (object->name() == name && !object->IsDestroying()) found.push_back(object.get());
    }
    return found;
  }
  static std::vector<std::string> Errors(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.Lines()) {
      if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
  }
  /// Every wave so far cleared: the camera released and the hand hint up.
  bool HintShown() const { return hand->activeSelf(); }

  engine::Camera* Eye() const { return engine::Camera::main(); }
  float EdgeX(float u) const { return Eye()->ViewportToWorldPoint({u, 0, 0}).x; }

  CameraFollow* follow = nullptr;
  engine::GameObject* hand = nullptr;
  DamageProbe* soldier = nullptr;
  LevelEnemyManager* manager = nullptr;

 private:
  static engine::Ref<engine::Transform> Point(engine::GameObject* parent, const std::string& name, float y) {
    engine::GameObject* point = engine::GameObject::Create(name);
    point->transform()->SetParent(parent->transform());
    point->transform()->SetPosition({3.0f, y, 0.0f});
    return point->transform();
  }
};

}  // namespace evacgame::test
