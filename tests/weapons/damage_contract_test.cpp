/*
 * Loads a weapon effect from JSON through its own Fields method and checks that each of the eight
 * keys reaches the member of the same name without a content error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/content/content_errors.h"
#include "platform/content/json_field_reader.h"
#include "platform/content/resources.h"
#include "platform/log/log.h"
#include "weapons/weapon_effect.h"

namespace evacgame {
namespace {

// Content names the effect's fields: a renamed field would silently load as its default.
TEST(DamageContractTest, AWeaponEffectLoadsFromContentUnderTheNamesTheGameUses) {
  // The two damage bounds differ, and so do the five float values, so a key read into the wrong
  // member of its type would show. The kind is given as a number: 2 must come out as FREEZE.
  const auto fields = nlohmann::json::parse(R"({
    "effectType": 2, "normalDamageMin": 5, "normalDamageMax": 9, "poisonChance": 0.25, "poisonTime": 2,
    "poisonDamagePerSec": 12, "freezeChance": 0.5, "freezeTime": 1.5})");
  engine::LogCapture log;
  engine::ContentErrors errors("effect.json");
  engine::Resources resources(".");
  engine::JsonFieldReader reader(fields, "$", errors, resources, nullptr);
  WeaponEffect effect;
  effect.Fields(reader);
  reader.Finish();

  // The first captured log line serves as the failure message; the empty check is needed because
  // front() on an empty list is undefined.
  EXPECT_EQ(errors.count(), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
  EXPECT_EQ(effect.effectType, WEAPON_EFFECT::FREEZE);
  EXPECT_EQ(effect.normalDamageMin, 5);
  EXPECT_EQ(effect.normalDamageMax, 9);
  EXPECT_FLOAT_EQ(effect.poisonChance, 0.25f);
  EXPECT_FLOAT_EQ(effect.poisonTime, 2.0f);
  EXPECT_FLOAT_EQ(effect.poisonDamagePerSec, 12.0f);
  EXPECT_FLOAT_EQ(effect.freezeChance, 0.5f);
  EXPECT_FLOAT_EQ(effect.freezeTime, 1.5f);
}

}  // namespace
}  // namespace evacgame
