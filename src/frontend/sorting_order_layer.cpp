/*
 * Turns the object's height into a draw order and writes it to whichever renderers are set.
 * OnEnable writes it once in every mode, then updateType decides whether a timer repeats the
 * write, the component goes away, or nothing more happens.
 */
#include "frontend/sorting_order_layer.h"

#include <cmath>
#include <limits>

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

namespace {
constexpr float kRepeatSeconds = 0.2f;

// A height far outside any level would overflow the order; it pins to the ends instead.
int ClampedOrder(double order) {
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(order)) return 0;
  return static_cast<int>(order < kLow ? kLow : (order > kHigh ? kHigh : order));
}
}  // namespace

int SortingOrderLayer::Order() const {
  // nearbyint rounds halves to even in the default rounding mode.
  const float steps = std::nearbyint(-transform()->position().y / step);
  // Summed in double so that a large offset cannot overflow before the clamp. Offset 10 at y =
  // -1.5 gives 10 + 30 = 40.
  return ClampedOrder(static_cast<double>(offsetOrder) + static_cast<double>(steps));
}

void SortingOrderLayer::ApplyOrder() {
  const int order = Order();
  if (spriteRenderer) spriteRenderer->sortingOrder = order;
  if (skeleton) skeleton->sortingOrder = order;
}

void SortingOrderLayer::OnEnable() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  ApplyOrder();
  switch (updateType) {
    case UPDATE_TYPE::EveryFrame:
      InvokeRepeating("ApplyOrder", 0.0f, kRepeatSeconds);
      break;
    case UPDATE_TYPE::None:
      // Safe to drop only after ApplyOrder above; the order written stays on the renderers.
      engine::Destroy(this);
      break;
    case UPDATE_TYPE::WhenEnabled:
      break;
  }
}

// Ends the repeat that OnEnable starts for EveryFrame.
void SortingOrderLayer::OnDisable() { CancelInvoke("ApplyOrder"); }

void SortingOrderLayer::Fields(engine::FieldVisitor& v) {
  v("updateType", updateType);
  v("offsetOrder", offsetOrder);
  v("spriteRenderer", spriteRenderer);
  v("skeleton", skeleton);
}

}  // namespace evacgame
