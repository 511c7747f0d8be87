#pragma once
// Component types the content tests build from JSON (one of every field kind, references
// to objects, components and transforms, an asset, a list and a record), one that copies a
// template from a hook, and content set-up.
#include <memory>
#include <string>
#include <vector>

#include "platform/content/asset_ref.h"
#include "platform/content/content.h"
#include "platform/content/content_files.h"
#include "platform/content/field_visitor.h"
#include "platform/content/template_asset.h"
#include "platform/engine/engine.h"
#include "platform/math/color.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"

namespace engine::test {

class Mover : public Behaviour {
 public:
  Ref<GameObject> leader;
  float speed = 2.5f;
  void Fields(FieldVisitor& v) override {
    v("leader", leader);
    v("speed", speed);
  }
};

struct Loot {
  std::string item = "coin";
  int amount = 1;
  void Fields(FieldVisitor& v) {
    v("item", item);
    v("amount", amount);
  }
};

class Leader : public Behaviour {
 public:
  int health = 3;
  float speed = 2.5f;
  double seenAt = 0.0;  // a game time: more digits than a float holds
  std::string title = "grunt";
  bool armed = true;
  Color tint;
  std::vector<Vec2> waypoints;
  Loot loot;
  Ref<GameObject> second;
  Ref<Mover> secondMover;
  Ref<Transform> firePoint;
  Ref<GameObject> target;
  AssetRef<Template> drop;

  // What Awake saw: fields and references are in place before the creation hooks.
  int healthAtAwake = 0;
  bool secondAtAwake = false;
  std::vector<std::string> hooks;

  void Awake() override {
    hooks.push_back("Awake");
    healthAtAwake = health;
    secondAtAwake = bool(second);
  }
  void OnEnable() override { hooks.push_back("OnEnable"); }
  void Fields(FieldVisitor& v) override {
    v("health", health);
    v("speed", speed);
    v("seenAt", seenAt);
    v("title", title);
    v("armed", armed);
    v("tint", tint);
    v("waypoints", waypoints);
    v("loot", loot);
    v("second", second);
    v("secondMover", secondMover);
    v("firePoint", firePoint);
    v("target", target);
    v("drop", drop);
  }
};

// Copies a template from its creation hook, as game code does.
class Spawner : public Behaviour {
 public:
  AssetRef<Template> spawn;
  void Awake() override {
    if (spawn) Instantiate(spawn.get(), {});
  }
  void Fields(FieldVisitor& v) override { v("spawn", spawn); }
};

/// Adds a content service on folder to the engine, with the test types registered.
inline Content& AddContent(Engine& engine, const std::string& folder) {
  Content* content = engine.AddService(std::make_unique<Content>(engine, folder));
  content->registry().Register<Leader>("Leader");
  content->registry().Register<Mover>("Mover");
  content->registry().Register<Spawner>("Spawner");
  return *content;
}

}  // namespace engine::test
