#include "platform/ui/ui_service.h"

#include <algorithm>
#include <map>

#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"

namespace engine {

UiService::UiService(Engine& engine, DrawList& drawList) : engine_(engine), drawList_(drawList) {
  // Canvases switched on before the service existed.
  for (Canvas* canvas : engine_.world().FindObjectsOfType<Canvas>()) {
    if (canvas->isActiveAndEnabled()) AddCanvas(canvas);
  }
}

UiService* UiService::Find() { return Engine::HasCurrent() ? Engine::Current().GetService<UiService>() : nullptr; }

void UiService::AddCanvas(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.emplace_back(canvas);
}

void UiService::RemoveCanvas(Canvas* canvas) {
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return c == canvas || !c; });
}

void UiService::Relayout() {
  sorted_.clear();
  for (const Ref<Canvas>& canvas : canvases_) {
    if (Canvas* live = canvas.Get(); live && live->isActiveAndEnabled()) sorted_.push_back(live);
  }
  // By insertion, which keeps equal orders as they were switched on as a stable sort does,
  // without the buffer one takes: a screen has a handful of canvases.
  for (size_t i = 1; i < sorted_.size(); ++i) {
    Canvas* canvas = sorted_[i];
    size_t at = i;
    for (; at > 0 && canvas->sortingOrder < sorted_[at - 1]->sortingOrder; --at) sorted_[at] = sorted_[at - 1];
    sorted_[at] = canvas;
  }
  layout_.Build(sorted_, Screen::width(), Screen::height());
}

void UiService::BeginFrame() {
  InputSystem* input = engine_.GetService<InputSystem>();
  if (!input) return;
  const bool pointers = !input->touches().empty() || !router_.idle();
  const bool keys = input->anyKeyDown();
  const bool navigation = keys || focus_.Wants(*input);
  // Nothing pressed and nothing held: no control can hear anything this frame.
  if (!pointers && !navigation) return;
  Relayout();
  if (pointers) {
    const std::vector<Touch>& touches = input->touches();
    if (std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == Touch::Phase::Began; })) {
      focus_.PointerUsed();
    }
    router_.Route(*input, layout_);
    input->SettleVirtualButtons();
  }
  // A key press that the focus took does nothing else: its click may already have changed
  // the screen the shortcuts were gathered on.
  if (navigation && focus_.Update(*input, layout_, Time::unscaledTime())) {
    input->UseKeyDown(KeyCode::Return);
  } else if (keys) {
    PressShortcuts(*input);
  }
}

void UiService::PressShortcuts(InputSystem& input) {
  // Collected first: a click may open and close panels, and so change the pass. Later
  // nodes paint over earlier ones, so the last one found for a key is the topmost:
  // Escape closes the panel in front, not every panel under it too. A cover passing over
  // (a level's opening band) does not stop a key the way it stops a press.
  std::map<KeyCode, Ref<UiElement>> pressed;
  for (const UiNode& node : layout_.nodes()) {
    for (UiElement* element : layout_.ElementsOf(node)) {
      std::optional<KeyCode> key = element->shortcut();
      if (key && input.GetKeyDown(*key) && element->AcceptsPointer(node)) pressed[*key] = element;
    }
  }
  for (const auto& [key, element] : pressed) {
    input.UseKeyDown(key);
    if (UiElement* live = element.Get(); live && live->isActiveAndEnabled()) live->OnShortcut();
  }
}

void UiService::Draw() {
  Relayout();
  layout_.Paint(drawList_);
  focus_.Paint(layout_, drawList_, Time::unscaledTime());
  for (DrawText& label : labels_) drawList_.commands.emplace_back(std::move(label));
  labels_.clear();
}

}  // namespace engine
