#pragma once
// Overlay: immediate-mode labels that game code asks for during a frame (a frame-time
// read-out). They are painted over everything, canvases included, in the order asked,
// and only in the frame they were asked for. Rectangles are screen pixels (top-left
// origin, y down) and are not scaled with any canvas. Without a UI service they are dropped.
#include <string>

#include "platform/math/color.h"
#include "platform/render/draw_list.h"

namespace engine {

class Overlay {
 public:
  static void Label(const Rect& rect, std::string text, float size = 16.0f, Color color = Color::White(),
                    TextAlign align = TextAlign::UpperLeft);
};

}  // namespace engine
