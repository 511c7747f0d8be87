#pragma once
// LoadProgress: a scene load shown on a bar and a percent label, the way the splash and the
// level menus show theirs. The share shown is the load's progress over 0.9, the point where
// a load holds until its switch, so the bar is full as the new scene comes in.
#include <memory>
#include <string>

#include "platform/object/ref.h"
#include "platform/routine/routine.h"
#include "platform/scene/async_operation.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace evacgame {

struct LoadProgress {
  engine::Ref<engine::Slider> bar;
  engine::Ref<engine::Text> percent;
  /// Keeps the share within [0, 1]; unclamped, the label shows whatever the load reports.
  bool clamped = false;

  /// The bar at the load's share and the label at its whole percent (truncated) and "%";
  /// either may be unset.
  void Show(const engine::AsyncOperation& load) const;

  /// Loads the scene asynchronously and shows its progress every frame until it is done.
  /// Ends at once for a scene missing from the build, which never loads (the switcher has
  /// said so).
  static engine::Routine LoadScene(LoadProgress view, std::string scene);
};

}  // namespace evacgame
