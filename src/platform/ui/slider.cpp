#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/ui/image.h"

namespace engine {

void Slider::SetValue(float value) {
  float clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (clamped == value_) return;
  value_ = clamped;
  ShowFill();
  // A listener may add listeners; it hears this change only from the next one on.
  std::vector<std::function<void(float)>> listeners = listeners_;
  for (const auto& listener : listeners) listener(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::AddValueChangedListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

void Slider::ShowFill() const {
  if (Image* image = fill.Get()) image->fillAmount = normalizedValue();
}

// Content and code may set the range or the fill after the value; the fill catches up
// before it paints.
void Slider::Layout(UiNode& /*node*/) { ShowFill(); }

void Slider::Fields(FieldVisitor& v) {
  v("minValue", minValue);
  v("maxValue", maxValue);
  v("value", value_);
  v("fill", fill);
}

}  // namespace engine
