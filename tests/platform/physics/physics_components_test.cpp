/*
 * Builds game objects with physics components from JSON text and checks what the loaded components
 * report and how they answer Physics2D queries. The fixture registers the component types with a
 * Content service, and each test then feeds a template through Make and reads the object back. No
 * frame runs in these tests, so velocities and positions stay exactly as loaded.
 */
#include "platform/physics/physics_components.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "platform/content/content.h"
#include "platform/content/template_asset.h"
#include "platform/log/log.h"
#include "tests/platform/physics/physics_fixture.h"

namespace engine {
namespace {

class ComponentsTest : public PhysicsFixture {
 protected:
  // The base fixture has already built the engine used here. Registration has to come before the
  // first Make, which names component types by string.
  ComponentsTest() : content(engine.AddService(std::make_unique<Content>(engine, "/nonexistent"))) {
    RegisterPhysicsComponents(content->registry());
  }

  // Parses the text in memory, so no file is read; nlohmann's parse throws on malformed JSON.
  GameObject* Make(const char* json, Vec3 at = {}) {
    Template source{"Test", "test.json", nlohmann::json::parse(json)};
    return content->Instantiate(source, at, Quaternion::Identity());
  }

  Content* content;
};

TEST_F(ComponentsTest, ContentSetsEveryFieldAndCopiesKeepThem) {
  GameObject* shell = Make(R"({"name": "shell", "layer": 6, "components": [
      {"type": "BoxCollider2D", "fields": {"offset": [0.5, 0], "size": [2, 1], "isTrigger": true}},
      {"type": "CircleCollider2D", "enabled": false, "fields": {"radius": 0.25}},
      {"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0], [0, 1]]}},
      {"type": "EdgeCollider2D", "fields": {"points": [[-1, -1], [0, -2], [1, -1]]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": 1, "mass": 3, "gravityScale": 0.5,
                                         "velocity": [1, 2], "angularVelocity": 30}}]})",
                           {10, 0, 0});
  ASSERT_NE(shell, nullptr);
  auto* box = shell->GetComponent<BoxCollider2D>();
  EXPECT_EQ(box->offset(), Vec2(0.5f, 0));
  EXPECT_EQ(box->size(), Vec2(2, 1));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_FALSE(shell->GetComponent<CircleCollider2D>()->enabled());
  EXPECT_EQ(shell->GetComponent<CircleCollider2D>()->radius(), 0.25f);
  EXPECT_EQ(shell->GetComponent<PolygonCollider2D>()->points().size(), 3u);
  EXPECT_EQ(shell->GetComponent<EdgeCollider2D>()->points().size(), 3u);
  auto* body = shell->GetComponent<Rigidbody2D>();
  EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(body->mass(), 3.0f);
  EXPECT_EQ(body->gravityScale(), 0.5f);
  EXPECT_EQ(body->velocity(), Vec2(1, 2));
  EXPECT_EQ(body->angularVelocity(), 30.0f);
  // The body comes last in the JSON, after the box, so the link must also hold for a collider
  // listed before its body.
  EXPECT_EQ(box->attachedRigidbody(), body);
  // The loaded shapes take part, on the object's layer.
  EXPECT_EQ(Physics2D::OverlapPoint({10.25f, 0.75f}, 1 << 6), shell->GetComponent<PolygonCollider2D>());
  EXPECT_EQ(NameOf(Physics2D::Raycast({10, 5}, {0, -1}, 100.0f, 1 << 6).collider), "shell");
  // In the shell's space the point is (0.25, 0.75), on the triangle's slanted side and above the
  // box, which ends at y 0.5. Mask 1 selects layer 0, not 6.
  EXPECT_EQ(Physics2D::OverlapPoint({10.25f, 0.75f}, 1), nullptr);

  GameObject* copy = Instantiate(shell, Vec3{20, 0, 0});
  EXPECT_EQ(copy->GetComponent<BoxCollider2D>()->size(), Vec2(2, 1));
  EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->velocity(), Vec2(1, 2));
  EXPECT_NE(Physics2D::OverlapPoint({20.25f, 0.75f}), nullptr);
}

TEST_F(ComponentsTest, BadBodyTypesAndShapesLogAndFallBack) {
  // Must exist before Make, since the messages are logged during loading.
  LogCapture capture;
  GameObject* odd = Make(R"({"name": "odd", "components": [
      {"type": "Rigidbody2D", "fields": {"bodyType": 7}},
      {"type": "BoxCollider2D", "fields": {"size": [0, 1]}}]})");
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
  EXPECT_TRUE(capture.Contains("bodyType 7"));
  EXPECT_TRUE(capture.Contains("'odd'"));
  // The object stands at the origin, so a box with any width would be found here.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
}  // namespace engine
