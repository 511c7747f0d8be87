#pragma once
// Text: a UTF-8 label (Chinese included) laid out inside its object's rectangle, which it
// wraps at; fontSize is in canvas units, so it scales with the canvas. Setting the text it
// already shows changes nothing: revision() moves only when the string does, so code that
// writes a counter every frame costs nothing while the counter stands still.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/render/draw_list.h"
#include "platform/ui/ui_element.h"

namespace engine {

class Text final : public UiElement {
 public:
  int fontSize = 24;
  Color color;
  /// Content names it "UpperLeft" ... "LowerRight".
  TextAlign alignment = TextAlign::UpperLeft;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  /// Raised on every change of the string.
  std::uint64_t revision() const { return revision_; }

  void Paint(const UiNode& node, DrawList& out) const override;
  void Fields(FieldVisitor& v) override;

 private:
  std::string text_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine
