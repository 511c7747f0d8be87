#pragma once
// An engine with input and UI services stepped at 60 frames per second on a screen of a
// chosen size (put back to the default afterwards), and quick ways to build canvases and
// rectangles in code.
#include <memory>

#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_service.h"

namespace engine::test {

struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position;
  Vec2 size{100.0f, 100.0f};
};

/// A box of that size centred on a point of the 1280x720 design (top-left origin).
inline RectLayout BoxAt(Vec2 centre, Vec2 size) { return {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, centre, size}; }

struct UiTestScene {
  UiTestScene(int width = 1280, int height = 720) {
    input = engine.AddService(std::make_unique<InputSystem>());
    ui = engine.AddService(std::make_unique<UiService>(engine, drawList));
    Screen::SetResolution(width, height);
  }
  ~UiTestScene() { Screen::SetResolution(1280, 720); }

  /// One frame, with the draw list cleared first as the render service does.
  void Step() {
    drawList.Clear();
    engine.Step(1.0f / 60.0f);
  }

  void Tap(Vec2 at, int pointer = 0) {
    input->PointerDown(at, pointer);
    input->PointerUp(at, pointer);
    Step();
  }

  GameObject* MakeCanvas(const char* name, int sortingOrder = 0, float match = 0.0f) {
    GameObject* object = GameObject::Create(name);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->matchWidthOrHeight = match;
    return object;
  }

  GameObject* MakeRect(const char* name, GameObject* parent, const RectLayout& layout) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    auto* rect = object->AddComponent<UiRect>();
    rect->anchorMin = layout.anchorMin;
    rect->anchorMax = layout.anchorMax;
    rect->pivot = layout.pivot;
    rect->anchoredPosition = layout.position;
    rect->sizeDelta = layout.size;
    return object;
  }

  DrawList drawList;  // outlives the engine whose UI service paints into it
  Engine engine;
  InputSystem* input = nullptr;
  UiService* ui = nullptr;
};

}  // namespace engine::test
