#pragma once
// UiService: the engine service of the user interface. In BeginFrame (after the
// InputSystem has sampled the frame's input, so it must be added after it) it lays out the
// canvases and routes the pointers to their controls, so on-screen controls feed the
// virtual axes and buttons before the frame's hooks read them. In Draw (frame step 8,
// after the world is painted) it lays out again and appends the canvases to the frame's
// draw list, then the focus ring of the keyboard and gamepad (UiFocusNavigator), then the
// overlay labels of this frame, which it then forgets.
//
// Pointer and screen positions are screen pixels with the origin at the top left and y
// down, as the InputSystem, the automation's taps and the draw list give them.
#include <string>
#include <vector>

#include "platform/engine/engine_service.h"
#include "platform/object/ref.h"
#include "platform/render/draw_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_focus_navigator.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_pointer_router.h"

namespace engine {

class Engine;
class InputSystem;

class UiService final : public EngineService {
 public:
  UiService(Engine& engine, DrawList& drawList);
  /// The UI service of the current engine, or nullptr when it has none.
  static UiService* Find();

  void BeginFrame() override;
  void Draw() override;

  /// Queues a label for this frame's overlay (Overlay::Label).
  void AddLabel(DrawText label) { labels_.push_back(std::move(label)); }

  /// Called by canvases as they are switched on and off.
  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);

  const UiFocusNavigator& focus() const { return focus_; }

 private:
  void Relayout();
  /// Clicks, for each shortcut key that went down this frame, the topmost shown control
  /// bound to it that takes presses, and uses the key up.
  void PressShortcuts(InputSystem& input);

  Engine& engine_;
  DrawList& drawList_;
  std::vector<Ref<Canvas>> canvases_;  // in the order they were switched on
  std::vector<Canvas*> sorted_;
  UiLayout layout_;
  UiPointerRouter router_;
  UiFocusNavigator focus_;
  std::vector<DrawText> labels_;
};

}  // namespace engine
