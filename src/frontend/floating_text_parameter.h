#pragma once
// FloatingTextParameter: what a floating text says, where it hangs relative to its owner
// and in which colour; enemies and weapons carry one as content.
#include <string>

#include "platform/content/field_visitor.h"
#include "platform/math/color.h"
#include "platform/math/vec2.h"

namespace evacgame {

struct FloatingTextParameter {
  std::string message = "MESSAGE";
  engine::Vec2 localTextOffset{0.0f, 1.0f};  ///< world units from the owner's position
  engine::Color textColor = engine::Color::Yellow();

  void Fields(engine::FieldVisitor& v) {
    v("message", message);
    v("localTextOffset", localTextOffset);
    v("textColor", textColor);
  }
};

}  // namespace evacgame
