/*
 * Each setter reads the current local position and replaces one axis, height on y or ahead on x,
 * so the other axis keeps its value.
 */
#include "objectives/helicopter_body.h"

#include "platform/object/game_object.h"

namespace evacgame {

void HelicopterBody::SetHeight(float height) {
  engine::Vec3 at = transform()->localPosition();
  at.y = height;
  transform()->SetLocalPosition(at);
}

void HelicopterBody::SetAhead(float ahead) {
  engine::Vec3 at = transform()->localPosition();
  at.x = ahead;
  transform()->SetLocalPosition(at);
}

}  // namespace evacgame
