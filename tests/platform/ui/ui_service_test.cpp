/*
 * Paints two canvases in one frame and reads the quads back from the draw list, so the order of
 * the colours shows the paint order. Group alphas multiply down the hierarchy: the panel's image
 * ends at 0.8 x 0.5 = 0.4, the nested one at 0.5 x 0.5 = 0.25 of its button's disabled alpha.
 */
#include "platform/ui/ui_service.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_test_scene.h"

namespace engine {
namespace {

TEST(UiServiceTest, DrawAppendsCanvasesBySortOrderParentsFirstWithGroupAlphaAndButtonTints) {
  test::UiTestScene scene;
  GameObject* hud = scene.MakeCanvas("Hud", 2);
  GameObject* back = scene.MakeCanvas("Back", -1);
  auto* panel = scene.MakeRect("Panel", hud, {})->AddComponent<CanvasGroup>();
  panel->alpha = 0.5f;
  panel->gameObject()->AddComponent<Image>()->color = {1, 1, 1, 0.8f};
  GameObject* pause = scene.MakeRect("Pause", panel->gameObject(), {});
  pause->AddComponent<CanvasGroup>()->alpha = 0.5f;
  pause->AddComponent<Image>();
  pause->AddComponent<Button>()->interactable = false;
  scene.MakeRect("Sky", back, {})->AddComponent<Image>()->color = Color::Black();

  DrawQuad world;
  world.texture = 42;
  scene.drawList.commands.emplace_back(world);  // painted by the render service before the UI
  // Steps the engine directly, because scene.Step() clears the draw list first and would drop the
  // world quad.
  scene.engine.Step(1.0f / 60.0f);
  std::vector<Color> colours;
  for (const DrawCommand& command : scene.drawList.commands) colours.push_back(std::get<DrawQuad>(command).color);
  const Color disabled = Button().disabledColor;
  EXPECT_EQ(colours, (std::vector<Color>{Color::White(), Color::Black(), Color{1, 1, 1, 0.4f},
                                         Color{disabled.r, disabled.g, disabled.b, disabled.a * 0.25f}}));
  EXPECT_EQ(std::get<DrawQuad>(scene.drawList.commands[0]).texture, 42);

  back->SetActive(false);
  scene.Step();
  // The clear removed the world quad and the inactive canvas adds no sky, which leaves the panel
  // and pause images.
  EXPECT_EQ(scene.drawList.commands.size(), 2u);
}

}  // namespace
}  // namespace engine
