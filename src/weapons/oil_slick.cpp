/*
 * Shortens the steps of tracked walkers. The trigger hooks keep the list of overlapping objects,
 * and Update compares each one's feet with where they were a frame ago. Overlap alone slows
 * nobody: Covers tests the feet, since a body can touch the trigger while its feet stand beside
 * the patch.
 */
#include "weapons/oil_slick.h"

#include <algorithm>
#include <cmath>

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider_2d.h"

namespace evacgame {

bool OilSlick::Covers(engine::Vec2 feet) const {
  const engine::Vec2 centre = transform()->position().xy();
  return std::fabs(feet.x - centre.x) <= size.x * 0.5f && std::fabs(feet.y - centre.y) <= size.y * 0.5f;
}

void OilSlick::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* target = other->gameObject();
  if ((targetLayer & (1 << target->layer())) == 0) return;
  const bool known =
      std::any_of(walkers.begin(), walkers.end(), [target](const Walker& w) { return w.target == target; });
  if (!known) walkers.push_back({engine::Ref<engine::GameObject>(target), target->transform()->position().xy()});
}

void OilSlick::OnTriggerExit2D(engine::Collider2D* other) {
  engine::GameObject* target = other->gameObject();
  std::erase_if(walkers, [target](const Walker& w) { return w.target == target; });
}

void OilSlick::Update() {
  std::erase_if(walkers, [](const Walker& w) { return !w.target; });
  for (Walker& walker : walkers) {
    if (walker.target->activeInHierarchy()) Slow(walker);
  }
}

void OilSlick::Slow(Walker& walker) const {
  engine::Transform* t = walker.target->transform();
  engine::Vec2 feet = t->position().xy();
  if (Covers(feet)) {
    // With slowFactor 0.45, a step from x 2.0 to 3.0 ends at 2.45.
    feet = walker.last + (feet - walker.last) * slowFactor;
    t->SetPosition({feet.x, feet.y, t->position().z});
  }
  // Kept up to date off the patch too; otherwise the first step onto it would be measured from an
  // old place.
  walker.last = feet;
}

void OilSlick::Fields(engine::FieldVisitor& v) {
  v("size", size);
  v("slowFactor", slowFactor);
  v("targetLayer", targetLayer);
}

}  // namespace evacgame
