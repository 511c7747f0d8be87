/*
 * Turns each hit on a board into a rising number, a figure for the range and a rocking motion.
 * TakeDamage does this in one pass: NextTextOffset places the number, FiringRange gets the damage,
 * and Rock animates the board over the following frames. The text, range and board are each
 * optional, so a missing one drops only its own part.
 */
#include "progress/range_target.h"

#include <algorithm>
#include <string>

#include "frontend/floating_text_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "progress/firing_range.h"

namespace evacgame {

void RangeTarget::TakeDamage(float amount, engine::Vec2 /*force*/, engine::Vec2 /*hitPoint*/,
                             engine::GameObject* /*instigator*/, BODYPART /*bodyPart*/,
                             const WeaponEffect* /*weaponEffect*/, WEAPON_EFFECT /*forceEffect*/) {
  ++hits;
  lastDamage = amount;
  if (FloatingTextManager* texts = FloatingTextManager::Instance())
    texts->ShowText(std::to_string(engine::Mathf::TruncateToInt(amount)), transform()->position().xy(),
                    NextTextOffset(), textColor);
  if (FiringRange* range = FiringRange::Instance()) range->AddHit(amount);
  if (board) {
    // Two routines running at once would fight over the tilt and the sprite.
    StopCoroutine(rocking);
    rocking = StartCoroutine(Rock());
  }
}

engine::Vec2 RangeTarget::NextTextOffset() {
  if (hitFrame != engine::Time::frameCount()) {
    hitFrame = engine::Time::frameCount();
    hitsThisFrame = 0;
  }
  // TakeDamage has already counted this hit, so the first gives 1 % 3 - 1 = 0, the middle column;
  // the second gives 1 and the third -1.
  const int column = hits % 3 - 1;
  const float rise = stackStep.y * static_cast<float>(hitsThisFrame++);
  return textOffset + engine::Vec2{static_cast<float>(column) * stackStep.x, rise};
}

// Tipped back at once, the board stands up again over rockSeconds; a new hit starts over.
engine::Routine RangeTarget::Rock() {
  if (hitSprite) board.Get()->sprite = hitSprite;
  for (float left = rockSeconds; left > 0.0f; left -= engine::Time::deltaTime()) {
    // With 0.09 of 0.18 seconds left, the board stands at -5 degrees.
    Tilt(-rockAngle * std::clamp(left / rockSeconds, 0.0f, 1.0f));
    co_await engine::NextFrame();
    // The board may have been destroyed during the wait.
    if (!board) co_return;
  }
  Tilt(0.0f);
  if (idleSprite) board.Get()->sprite = idleSprite;
}

void RangeTarget::Tilt(float degrees) const { board.Get()->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees}); }

void RangeTarget::Fields(engine::FieldVisitor& v) {
  v("textOffset", textOffset);
  v("textColor", textColor);
  v("stackStep", stackStep);
  v("board", board);
  v("idleSprite", idleSprite);
  v("hitSprite", hitSprite);
  v("rockAngle", rockAngle);
  v("rockSeconds", rockSeconds);
  v("hits", hits);
  v("lastDamage", lastDamage);
}

}  // namespace evacgame
