#pragma once
// Slider: a value between minValue and maxValue shown by a fill image, whose fillAmount
// follows the value's fraction of the range (a loading bar, a health bar).
#include <functional>
#include <vector>

#include "platform/object/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_element.h"

namespace engine {

class Slider final : public UiElement {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  Ref<Image> fill;

  float value() const { return value_; }
  /// Clamps to the range; listeners hear of a change.
  void SetValue(float value);
  /// The value as a fraction of the range, in [0, 1].
  float normalizedValue() const;
  /// Called with the new value whenever SetValue changes it.
  void AddValueChangedListener(std::function<void(float)> listener);

  void Layout(UiNode& node) override;
  void Fields(FieldVisitor& v) override;

 private:
  void ShowFill() const;

  float value_ = 0.0f;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
