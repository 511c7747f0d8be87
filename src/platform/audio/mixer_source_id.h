#pragma once
// MixerSourceId: a checked handle to a MixerSource. The generation changes when a slot is
// reused, so an id kept past DestroySource reads as none instead of reaching a newcomer.
#include <cstdint>

namespace engine {

struct MixerSourceId {
  std::uint32_t index = 0;
  /// 0 is never issued: a default id is "none".
  std::uint32_t generation = 0;

  bool operator==(const MixerSourceId& other) const = default;
  explicit operator bool() const { return generation != 0; }
};

}  // namespace engine
