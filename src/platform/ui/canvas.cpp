/*
 * Computes a canvas's scale and keeps the canvas listed with the UI service while it is enabled;
 * when no service is found, both hooks do nothing.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/content/field_visitor.h"
#include "platform/ui/ui_service.h"

namespace engine {

float Canvas::ScaleFor(int screenWidth, int screenHeight) const {
  // Keeps zero and negative sizes out of the divisions and powers below.
  if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
    return 1.0f;
  }
  const float byWidth = static_cast<float>(screenWidth) / referenceResolution.x;
  const float byHeight = static_cast<float>(screenHeight) / referenceResolution.y;
  if (expand) return std::min(byWidth, byHeight);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // On a 2560x720 screen with a 1280x720 reference the ratios are 2 and 1: m = 0 gives 2, m = 1
  // gives 1 and m = 0.5 about 1.41.
  return std::pow(byWidth, 1.0f - m) * std::pow(byHeight, m);
}

void Canvas::Fields(FieldVisitor& v) {
  v("sortingOrder", sortingOrder);
  v("matchWidthOrHeight", matchWidthOrHeight);
  v("expand", expand);
  v("referenceResolution", referenceResolution);
}

void Canvas::OnEnable() {
  if (UiService* ui = UiService::Find()) ui->AddCanvas(this);
}

void Canvas::OnDisable() {
  if (UiService* ui = UiService::Find()) ui->RemoveCanvas(this);
}

}  // namespace engine
