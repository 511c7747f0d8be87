/*
 * Creates a rocket at a random point of a box zone. Awake publishes the manager and finds its box
 * collider; each FireRocket then works the zone out afresh from the collider's size and offset and
 * the current transform, so the strike follows the object as it moves.
 */
#include "weapons/rocket_manager.h"

#include <algorithm>
#include <array>

#include "frontend/sound_manager.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/vec3.h"
#include "platform/object/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/time/random.h"

namespace evacgame {

namespace {
engine::Ref<RocketManager> instance;
}  // namespace

RocketManager* RocketManager::Instance() { return instance.Get(); }

void RocketManager::Awake() {
  // The latest manager to awake takes the place of an earlier one.
  instance = this;
  boxCollider = GetComponent<engine::BoxCollider2D>();
  if (!boxCollider)
    engine::Log::Error("RocketManager '" + gameObject()->name() + "': no box collider for its sky zone");
}

// Read from the transform rather than the physics world, which places a moved static box
// only at its next query; the zone is where its object (riding with the camera) is now.
engine::Aabb RocketManager::SkyZone() const {
  const engine::BoxCollider2D* box = boxCollider.Get();
  if (!box) return {};
  const engine::Vec2 half = box->size() * 0.5f;
  const engine::Vec2 centre = box->offset();
  // All four corners are needed because rotation changes the extents: at scale 1, a 4 by 2 box
  // centred on (10, 5) spans x 8 to 12 unrotated, but x 9 to 11 and y 3 to 7 after a quarter turn.
  const std::array<engine::Vec2, 4> corners = {
      centre + engine::Vec2{-half.x, -half.y}, centre + engine::Vec2{half.x, -half.y},
      centre + engine::Vec2{-half.x, half.y}, centre + engine::Vec2{half.x, half.y}};
  const engine::Vec2 first = transform()->TransformPoint(engine::Vec3(corners[0])).xy();
  // Starts from a real corner, so the union holds nothing but points of the box.
  engine::Aabb zone{first, first};
  for (const engine::Vec2& corner : corners) {
    const engine::Vec2 world = transform()->TransformPoint(engine::Vec3(corner)).xy();
    zone = engine::Aabb::Union(zone, {world, world});
  }
  return zone;
}

void RocketManager::FireRocket() {
  SoundManager::PlaySfx(sound);
  if (!rocket) {
    engine::Log::Error("RocketManager '" + gameObject()->name() + "': no rocket template");
    return;
  }
  const engine::Aabb zone = SkyZone();
  const float x = engine::Random::Range(zone.min.x, zone.max.x);
  const float y = engine::Random::Range(zone.min.y, zone.max.y);
  engine::Content::Current().Instantiate(*rocket.get(), engine::Vec3{x, y, 0.0f}, engine::Quaternion::Identity());
}

void RocketManager::Fields(engine::FieldVisitor& v) {
  v("rocket", rocket);
  v("sound", sound);
}

}  // namespace evacgame
