#pragma once
// The kinds and states shared by every enemy and its parts. Content names them by number.
#include <cstdint>

namespace evacgame {

enum class ENEMYSTATE : int32_t {
  SPAWNING = 0,
  IDLE = 1,
  ATTACK = 2,
  WALK = 3,
  HIT = 4,  ///< no behaviour enters it; SetEnemyState may
  DEATH = 5,
};

/// One status effect at a time. Lighting shows as FREEZE; EXPLOSION is only ever set by a
/// blown-up death.
enum class ENEMYEFFECT : int32_t {
  NONE = 0,
  BURNING = 1,
  FREEZE = 2,
  SHOKING = 3,
  POISON = 4,
  EXPLOSION = 5,
};

enum class STARTBEHAVIOR : int32_t {
  NONE = 0,
  BURROWUP = 1,
  PARACHUTE = 2,
  WALK_RIGHT = 3,
  WALK_LEFT = 4,
};

enum class DIEBEHAVIOR : int32_t {
  NORMAL = 0,
  DESTROY = 1,
  BLOWUP = 2,
};

enum class HITBEHAVIOR : int32_t {
  NONE = 0,
  CANKNOCKBACK = 1,
};

enum class ENEMYTYPE : int32_t {
  ONGROUND = 0,
  INWATER = 1,
  FLY = 2,
};

enum class ATTACKTYPE : int32_t {
  RANGE = 0,
  MELEE = 1,
  THROW = 2,
  NONE = 3,
};

}  // namespace evacgame
