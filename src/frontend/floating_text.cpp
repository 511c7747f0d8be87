/*
 * Keeps a world point beside the label's text and colour, and LateUpdate turns it into a screen
 * position again each frame, so a moving camera needs no notice.
 */
#include "frontend/floating_text.h"

#include <string>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/camera.h"

namespace evacgame {

void FloatingText::SetText(std::string_view text, engine::Color color) {
  engine::Text* label = floatingText.Get();
  if (!label) {
    engine::Log::Error("FloatingText '" + name() + "': no label to show \"" + std::string(text) + "\"");
    return;
  }
  label->color = color;
  label->SetText(text);
}

// The point is stored even when the label is missing, since the call above only logs that.
void FloatingText::SetText(std::string_view text, engine::Color color, engine::Vec2 worldPos) {
  SetText(text, color);
  currentPos = worldPos;
}

void FloatingText::LateUpdate() {
  if (engine::Camera* camera = engine::Camera::main()) {
    transform()->SetPosition(camera->WorldToScreenPoint({currentPos.x, currentPos.y, 0.0f}));
  }
}

void FloatingText::Fields(engine::FieldVisitor& v) { v("floatingText", floatingText); }

}  // namespace evacgame
