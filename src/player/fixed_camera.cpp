/*
 * Sizes the main camera a single time, at start, from the design resolution and the camera's own
 * aspect.
 */
#include "player/fixed_camera.h"

#include "core/game_mode.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"

namespace evacgame {

void FixedCamera::Start() {
  const GameMode* mode = GameMode::Instance();
  if (!mode) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Error("FixedCamera: there is no main camera to size");
    return;
  }
  const engine::Vec2 resolution = mode->resolution;
  // Written as a negated test so that a NaN is refused along with zero and negatives, before the
  // division below.
  if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
    engine::Log::Error("FixedCamera: the design resolution must be positive; the camera keeps its size");
    return;
  }
  // A 1920 by 1080 design gives 3.8 * 1.778 = 6.76; a 4:3 screen then gets 6.76 / 1.333 = 5.07.
  fixedWidth = orthographicSize * (resolution.x / resolution.y);
  camera->orthographicSize = fixedWidth / camera->aspect();
}

void FixedCamera::Fields(engine::FieldVisitor& v) {
  v("fixedWidth", fixedWidth);
  v("orthographicSize", orthographicSize);
}

}  // namespace evacgame
