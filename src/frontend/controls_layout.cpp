/*
 * Lays out a level's controls from a remembered original. The first Apply records each control's
 * rectangle and image alphas in authored_; every Apply then works from that record and not from
 * the current state, so repeated calls don't pile up scaling, mirroring or fading. The stick's
 * mode is set last, on its own component.
 */
#include "frontend/controls_layout.h"

#include <algorithm>

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/ui/on_screen_stick.h"

namespace evacgame {
namespace {

float Scale(int percent) { return static_cast<float>(percent) / 100.0f; }

}  // namespace

void ControlsLayout::Remember(const engine::Ref<engine::UiRect>& rect, Kind kind) {
  engine::UiRect* ui = rect.Get();
  if (!ui) return;
  Authored control{rect, kind, false, ui->anchorMin, ui->anchorMax, ui->pivot, ui->anchoredPosition, ui->sizeDelta, {}};
  // The stick area mirrors without being listed; any other control does so when mirrored holds the
  // same rectangle.
  control.mirrors = kind == Kind::StickArea ||
                    std::any_of(mirrored.begin(), mirrored.end(), [ui](const auto& m) { return m.Get() == ui; });
  for (engine::Image* image : ui->gameObject()->GetComponentsInChildren<engine::Image>(true))
    control.alphas.emplace_back(image, image->color.a);
  authored_.push_back(std::move(control));
}

void ControlsLayout::Remember() {
  // A flag of its own, since authored_ can stay empty when no control is set. It keeps a second
  // Apply from recording an already changed layout as the original.
  remembered_ = true;
  Remember(stick, Kind::Stick);
  Remember(stickArea, Kind::StickArea);
  for (const auto& button : buttons) Remember(button, Kind::Button);
  for (const auto& button : sideButtons) Remember(button, Kind::Side);
}

void ControlsLayout::Place(const Authored& control, const ControlsSettings& settings) const {
  engine::UiRect* ui = control.rect.Get();
  if (!ui) return;
  float scale = 1.0f;
  if (control.kind == Kind::Stick) scale = Scale(settings.stickSize);
  if (control.kind == Kind::Button) scale = Scale(settings.buttonSize);
  // Size and offset scale together: at 120 percent a button of size 100, placed 150 from its
  // anchor, becomes 120 and sits at 180. The stick area and side buttons keep a scale of 1.
  ui->sizeDelta = control.size * scale;
  ui->anchoredPosition = control.position * scale;
  ui->anchorMin = control.anchorMin;
  ui->anchorMax = control.anchorMax;
  ui->pivot = control.pivot;
  if (settings.leftHanded && control.mirrors) {
    // Minimum and maximum trade places so that the minimum stays the smaller: anchors 0 to 0.5
    // become 0.5 to 1. Both are read from the record, as the first line has already overwritten
    // the live minimum.
    ui->anchorMin.x = 1.0f - control.anchorMax.x;
    ui->anchorMax.x = 1.0f - control.anchorMin.x;
    ui->pivot.x = 1.0f - control.pivot.x;
    ui->anchoredPosition.x = -ui->anchoredPosition.x;
    // Pinned to the right edge now, further in is further left.
    if (control.kind == Kind::Stick) ui->anchoredPosition.x -= stickInset * (ui->anchorMin.x > 0.5f ? 1.0f : -1.0f);
  }
  // Opacity multiplies each image's own alpha, which keeps their differences: 0.5 at 60 percent
  // shows as 0.3.
  for (const auto& [image, alpha] : control.alphas) {
    if (engine::Image* shown = image.Get()) shown->color.a = alpha * Scale(settings.opacity);
  }
}

void ControlsLayout::Apply(const ControlsSettings& settings) {
  if (!remembered_) Remember();
  for (const Authored& control : authored_) Place(control, settings);
  SetStickMode(settings);
}

void ControlsLayout::SetStickMode(const ControlsSettings& settings) const {
  const engine::UiRect* ui = stick.Get();
  if (auto* control = ui ? ui->GetComponent<engine::OnScreenStick>() : nullptr)
    control->floating = settings.floatingStick;
}

void ControlsLayout::Fields(engine::FieldVisitor& v) {
  v("stick", stick);
  v("stickArea", stickArea);
  v("buttons", buttons);
  v("sideButtons", sideButtons);
  v("mirrored", mirrored);
  v("stickInset", stickInset);
}

}  // namespace evacgame
