#pragma once
// FloatingText: the component of the floating text template. It keeps its object over a
// point of the world on the screen while the camera moves; how the text rises, fades and
// goes back to the pool is up to the rest of the template (FloatingTextRise).
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace evacgame {

class FloatingText : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> floatingText;  ///< the label; content

  /// Sets the label's text and colour.
  void SetText(std::string_view text, engine::Color color);
  /// The same, and the world point the text hangs over from now on.
  void SetText(std::string_view text, engine::Color color, engine::Vec2 worldPos);

  /// Late, so the text follows the camera where it stands after this frame's moves.
  void LateUpdate() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Vec2 currentPos;  ///< world point the text hangs over
};

}  // namespace evacgame
