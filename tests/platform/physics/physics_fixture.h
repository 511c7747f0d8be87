/*
 * Gives each test its own engine with a physics world, plus short helpers for placing named
 * objects with one collider. The helpers are static and take no engine, and return the collider so
 * a test can go on to its game object or add a body. Time moves only when a test calls Frame or
 * steps an engine itself.
 */
#pragma once
// A fresh engine with a physics world, and helpers that put objects with colliders in it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace engine {

class PhysicsFixture : public ::testing::Test {
 protected:
  // The engine is handed ownership of the world; the member is a plain pointer for tests to use.
  PhysicsFixture() : world(engine.AddService(std::make_unique<PhysicsWorld>())) {}

  static GameObject* Place(const std::string& name, Vec2 position, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetPosition(position);
    return object;
  }
  static BoxCollider2D* Box(const std::string& name, Vec2 position, Vec2 size, int layer = 0) {
    auto* box = Place(name, position, layer)->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }
  static CircleCollider2D* Circle(const std::string& name, Vec2 position, float radius, int layer = 0) {
    auto* circle = Place(name, position, layer)->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    return circle;
  }
  static EdgeCollider2D* Edge(const std::string& name, std::vector<Vec2> points) {
    // The object sits at the origin, so the points read as world coordinates.
    auto* edge = Place(name, {})->AddComponent<EdgeCollider2D>();
    edge->SetPoints(std::move(points));
    return edge;
  }
  // Maps null to "none", so a missed query can be compared as text.
  static std::string NameOf(const Collider2D* collider) { return collider ? collider->name() : "none"; }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* c : colliders) names.push_back(NameOf(c));
    return names;
  }

  /// One frame of exactly one fixed step.
  void Frame() { engine.Step(0.02f); }

  // Declared before world, whose initializer calls into it.
  Engine engine;
  PhysicsWorld* world;
};

}  // namespace engine
