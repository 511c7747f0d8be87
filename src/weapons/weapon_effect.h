#pragma once
// The value types of the damage contract: where a hit landed, which status effect it
// tries, and the record that carries an effect's odds and strength.
#include <cstdint>

#include "platform/content/field_visitor.h"

namespace evacgame {

/// Every sender passes NONE; receivers may record it but react the same to every part.
enum class BODYPART : int32_t {
  NONE = 0,
  HEAD = 1,
  BODY = 2,
  LEG_LEFT = 3,
  LEG_RIGHT = 4,
  KNEE_LEFT = 5,
  KNEE_RIGHT = 6,
};

enum class WEAPON_EFFECT : int32_t {
  NONE = 0,
  POISON = 1,
  FREEZE = 2,
  LIGHTING = 3,
};

/// Content data of a status effect. A receiver that supports effects tries forceEffect when
/// that is not NONE, else effectType; chances are probabilities in [0, 1].
struct WeaponEffect {
  WEAPON_EFFECT effectType = WEAPON_EFFECT::NONE;
  int normalDamageMin = 30;  ///< carried with the effect; no receiver reads it
  int normalDamageMax = 50;
  float poisonChance = 0.1f;
  float poisonTime = 5.0f;  ///< seconds
  float poisonDamagePerSec = 80.0f;
  float freezeChance = 0.1f;
  float freezeTime = 5.0f;  ///< seconds

  void Fields(engine::FieldVisitor& v) {
    v("effectType", effectType);
    v("normalDamageMin", normalDamageMin);
    v("normalDamageMax", normalDamageMax);
    v("poisonChance", poisonChance);
    v("poisonTime", poisonTime);
    v("poisonDamagePerSec", poisonDamagePerSec);
    v("freezeChance", freezeChance);
    v("freezeTime", freezeTime);
  }
};

}  // namespace evacgame
