/*
 * Checks the fade coroutines, which move a colour, an alpha or another float field to a target
 * over a given time. The host component runs them while the tests step the engine in frames of
 * 1/60 s and read the faded fields directly. Both outcomes are covered: reaching the target
 * exactly, and stopping when the target is destroyed.
 */
#include "platform/anim/fade.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"

namespace engine {
namespace {

/// Stands in for a UI group: a component with an opacity of its own.
class Group : public Behaviour {
 public:
  float alpha = 1.0f;
};

class FadeTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
  }

  Engine engine;
  // Runs the fades from an object of its own, so destroying a faded object does not take the
  // coroutine's owner with it.
  Behaviour* host = GameObject::Create("host")->AddComponent<Behaviour>();
};

TEST_F(FadeTest, FadesFollowGameTimeAndEndExactlyOnTheirTarget) {
  auto* renderer = GameObject::Create("renderer")->AddComponent<SpriteRenderer>();
  auto* tinted = GameObject::Create("tinted")->AddComponent<SpriteRenderer>();
  tinted->color = {0.2f, 0.4f, 0.6f, 1.0f};
  auto* group = GameObject::Create("group")->AddComponent<Group>();
  host->StartCoroutine(FadeColor(renderer, Color::Clear(), 0.5f));
  host->StartCoroutine(FadeAlpha(tinted, 0.0f, 0.5f));
  host->StartCoroutine(Fade(FadeTarget<float>::Field(group, &Group::alpha), 0.25f, 0.5f));

  // 15 frames are half of the 0.5 s, so the group has gone half the way from 1 to 0.25, which is
  // 0.625.
  Frames(15);
  EXPECT_NEAR(renderer->color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(renderer->color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(tinted->color.a, 0.5f, 1e-4f);
  EXPECT_EQ(tinted->color.g, 0.4f);
  EXPECT_NEAR(group->alpha, 0.625f, 1e-4f);

  Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_NEAR(group->alpha, 0.625f, 1e-4f);
  Time::SetTimeScale(1.0f);
  // Frozen frames do not count, so this makes 31 frames, one past the end.
  Frames(16);
  EXPECT_EQ(renderer->color, Color::Clear());
  EXPECT_EQ(tinted->color, (Color{0.2f, 0.4f, 0.6f, 0.0f}));
  EXPECT_EQ(group->alpha, 0.25f);
}

TEST_F(FadeTest, AFadeOnADestroyedTargetStopsQuietly) {
  LogCapture capture;
  Ref<SpriteRenderer> renderer = GameObject::Create("renderer")->AddComponent<SpriteRenderer>();
  RoutineHandle fade = host->StartCoroutine(FadeColor(renderer, Color::Clear(), 1.0f));
  Frames(5);
  EXPECT_TRUE(fade.IsRunning());
  Destroy(renderer->gameObject());
  Frames(2);
  EXPECT_FALSE(fade.IsRunning());
  // A fade started on a target already gone is over at once.
  EXPECT_FALSE(host->StartCoroutine(FadeAlpha(renderer, 0.0f, 1.0f)).IsRunning());
  EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
}  // namespace engine
