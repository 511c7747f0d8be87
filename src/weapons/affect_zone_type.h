#pragma once
// The kinds of affect zone a HUD button can arm. Stored as 32-bit integers in content.
#include <cstdint>

namespace evacgame {

enum class AffectZoneType : int32_t {
  Lighting = 0,
  Frozen = 1,
  Poison = 2,
};

}  // namespace evacgame
