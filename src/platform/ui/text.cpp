/*
 * Hands a string to the draw list and exchanges its settings with content. SetText is the setter
 * that raises the revision, Paint skips labels that would leave no mark, and Fields passes the
 * alignment through the visitor as a name and then looks that name up again.
 */
#include "platform/ui/text.h"

#include <array>
#include <utility>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"

namespace engine {
namespace {

constexpr std::array<std::pair<TextAlign, const char*>, 9> kAlignNames{{
    {TextAlign::UpperLeft, "UpperLeft"},
    {TextAlign::UpperCenter, "UpperCenter"},
    {TextAlign::UpperRight, "UpperRight"},
    {TextAlign::MiddleLeft, "MiddleLeft"},
    {TextAlign::MiddleCenter, "MiddleCenter"},
    {TextAlign::MiddleRight, "MiddleRight"},
    {TextAlign::LowerLeft, "LowerLeft"},
    {TextAlign::LowerCenter, "LowerCenter"},
    {TextAlign::LowerRight, "LowerRight"},
}};

std::string AlignName(TextAlign align) {
  for (const auto& [value, name] : kAlignNames) {
    if (value == align) return name;
  }
  // A value absent from the table is written out as "UpperLeft", the first entry.
  return kAlignNames.front().second;
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  ++revision_;
}

void Text::Paint(const UiNode& node, DrawList& out) const {
  Color tinted = Tinted(color, node);
  // The tinted alpha includes the group alpha, so a label in a fully faded group adds no command.
  if (text_.empty() || fontSize <= 0 || tinted.a <= 0.0f) return;
  out.AddText(text_, node.rect, static_cast<float>(fontSize) * node.scale, tinted, alignment);
}

void Text::Fields(FieldVisitor& v) {
  v("text", text_);
  v("fontSize", fontSize);
  v("color", color);
  // Alignment travels by name: content reads "MiddleCenter" far better than 4.
  std::string alignName = AlignName(alignment);
  v("alignment", alignName);
  for (const auto& [value, known] : kAlignNames) {
    if (alignName == known) {
      alignment = value;
      return;
    }
  }
  // Reached only when no name matched; alignment then keeps its previous value.
  Log::Error("Text '" + name() + "': unknown alignment '" + alignName + "'");
}

}  // namespace engine
