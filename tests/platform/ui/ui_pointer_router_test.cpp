/*
 * Taps and drags over overlapping buttons and checks which one the router lets click. Stack builds
 * the same two buttons for every case and logs clicks by name; a case then changes one thing and
 * taps. Together the cases show that the topmost raycast target decides: if it cannot take the
 * click, the tap is lost instead of falling through to what lies beneath. The second test splits a
 * tap into press, move and release to show that both ends must hit the same button.
 */
#include "platform/ui/ui_pointer_router.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_test_scene.h"

namespace engine {
namespace {

// Two buttons overlapping at the centre of the screen, the later sibling on top.
struct Stack {
  // Declared first, since the constructor builds the objects below in it.
  test::UiTestScene scene;
  GameObject* canvas = nullptr;
  GameObject* back = nullptr;
  GameObject* front = nullptr;
  std::vector<std::string> clicks;

  Stack() {
    canvas = scene.MakeCanvas("Canvas");
    back = MakeButton("Back", canvas, test::BoxAt({640, 360}, {400, 300}));
    front = MakeButton("Front", canvas, test::BoxAt({640, 360}, {100, 100}));
  }

  // The listener captures `this` and the bare `name` pointer, so a Stack must not be moved and the
  // name must outlive it; the callers pass literals.
  GameObject* MakeButton(const char* name, GameObject* parent, const test::RectLayout& layout) {
    GameObject* object = scene.MakeRect(name, parent, layout);
    object->AddComponent<Image>();
    object->AddComponent<Button>()->AddListener([this, name] { clicks.emplace_back(name); });
    return object;
  }
};

TEST(UiPointerRouterTest, ATapGoesToTheTopmostTargetThatTakesIt) {
  struct Case {
    const char* name;
    std::function<void(Stack&)> setup;
    std::vector<std::string> clicks;
    // The point where both buttons overlap; only the last case taps elsewhere.
    Vec2 at{640, 360};
  };
  const Case cases[] = {
      {"later sibling on top", [](Stack&) {}, {"Front"}},
      {"inactive object", [](Stack& s) { s.front->SetActive(false); }, {"Back"}},
      {"disabled button whose image still blocks",
       [](Stack& s) { s.front->GetComponent<Button>()->SetEnabled(false); },
       {}},
      {"disabled button and image",
       [](Stack& s) {
         s.front->GetComponent<Button>()->SetEnabled(false);
         // Both have to go: with the image left on, as in the case before, the tap would stop
         // there.
         s.front->GetComponent<Image>()->SetEnabled(false);
       },
       {"Back"}},
      {"non-interactable button", [](Stack& s) { s.front->GetComponent<Button>()->interactable = false; }, {}},
      {"blocking image laid over both",
       [](Stack& s) {
         s.scene.MakeRect("Shade", s.canvas, test::BoxAt({640, 360}, {50, 50}))->AddComponent<Image>();
       },
       {}},
      {"image that is no raycast target laid over both",
       [](Stack& s) {
         // The same shade as in the case before, differing only in the flag, which lets the tap
         // reach Front.
         auto* shade = s.scene.MakeRect("Shade", s.canvas, test::BoxAt({640, 360}, {50, 50}))->AddComponent<Image>();
         shade->raycastTarget = false;
       },
       {"Front"}},
      {"icon inside the front button",
       [](Stack& s) { s.scene.MakeRect("Icon", s.front, {})->AddComponent<Image>(); },
       {"Front"}},
      {"non-interactable group", [](Stack& s) { s.front->AddComponent<CanvasGroup>()->interactable = false; }, {}},
      {"group that lets rays through",
       [](Stack& s) { s.front->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
       {"Back"}},
      {"canvas of a higher order below one switched on later",
       [](Stack& s) {
         // Order 1 must beat the order in which the canvases were switched on, so the lower canvas
         // is made the latest one.
         GameObject* top = s.scene.MakeCanvas("Top", 1);
         s.MakeButton("Other", top, test::BoxAt({640, 360}, {10, 10}));
         s.canvas->SetActive(false);  // off and on again: now the canvas switched on last
         s.canvas->SetActive(true);
       },
       {"Other"}},
      {"tap beside every button", [](Stack&) {}, {}, {100, 100}},
  };
  for (const Case& c : cases) {
    // A fresh Stack each time, because the setups change objects and the clicks add up.
    Stack stack;
    c.setup(stack);
    stack.scene.Tap(c.at);
    EXPECT_EQ(stack.clicks, c.clicks) << c.name;
  }
}

TEST(UiPointerRouterTest, AClickNeedsTheReleaseOverTheButtonThatWasPressed) {
  Stack stack;
  InputSystem& input = *stack.scene.input;
  input.PointerDown({640, 360});
  stack.scene.Step();
  EXPECT_TRUE(stack.front->GetComponent<Button>()->isPressed());
  // Front spans x 590 to 690 and Back 440 to 840, so 500 is off the pressed button but still on
  // the other.
  input.PointerMove({500, 360});
  stack.scene.Step();
  input.PointerUp({500, 360});  // over the back button, which was not pressed
  stack.scene.Step();
  EXPECT_TRUE(stack.clicks.empty());
  EXPECT_FALSE(stack.front->GetComponent<Button>()->isPressed());

  input.PointerDown({640, 360});
  stack.scene.Step();
  // Moved by (20, 10) since the press but still inside Front: a small slip does not lose the
  // click.
  input.PointerUp({660, 370});
  stack.scene.Step();
  EXPECT_EQ(stack.clicks, std::vector<std::string>{"Front"});
}

}  // namespace
}  // namespace engine
