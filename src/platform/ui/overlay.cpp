/*
 * Packs the arguments into a DrawText, moving the string in, and hands it to the UI service.
 */
#include "platform/ui/overlay.h"

#include "platform/ui/ui_service.h"

namespace engine {

void Overlay::Label(const Rect& rect, std::string text, float size, Color color, TextAlign align) {
  if (UiService* ui = UiService::Find()) ui->AddLabel(DrawText{std::move(text), rect, size, color, align});
}

}  // namespace engine
