// The enemy code on the game's own animation sets: each melee kind's strike lands from its
// Attack clip, and its body goes its "Die" clip and two seconds after death.
#include <gtest/gtest.h>

#include <string>

#include "enemies/check_target_helper.h"
#include "enemies/enemy_melee_attack.h"
#include "enemies/enemy_range.h"
#include "platform/anim/animation_set.h"
#include "platform/anim/animator.h"

namespace evacgame {
namespace {

class EnemyArtTest : public test::EnemyRange {
 protected:
  /// A melee enemy of that kind at the origin, built as its template would be.
  SmartEnemyGrounded* Kind(const std::string& kind) {
    engine::Content& content = session->content();
    engine::GameObject* object = engine::GameObject::Create(kind);
    object->SetLayer(content.NameToLayer("Enemy"));
    object->AddComponent<engine::SpriteRenderer>();
    auto* animator = object->AddComponent<engine::Animator>();
    const std::string set = "Enemies/" + kind;
    animator->SetAnimationSet({content.resources().Load<engine::AnimationSet>(set), set});
    const int player = static_cast<int>(content.GetMask({"Player"}));
    auto* eyes = object->AddComponent<CheckTargetHelper>();
    eyes->checkTargetType = CheckTargetHelper::CheckTargetType::Circle;
    eyes->targetLayer = player;
    auto* melee = object->AddComponent<EnemyMeleeAttack>();
    melee->targetLayer = player;
    auto* enemy = object->AddComponent<SmartEnemyGrounded>();
    enemy->attackType = ATTACKTYPE::MELEE;
    return enemy;
  }
};

TEST_F(EnemyArtTest, EveryMeleeKindStrikesFromItsAttackClipAndLeavesAfterItsDieClip) {
  for (const char* kind : {"Grunt", "Runner", "Brute", "Bloater", "Warlord", "Juggernaut", "Overlord"}) {
    SCOPED_TRACE(kind);
    OpenGameContent();
    test::DamageProbe* soldier = Soldier({0.9f, 0});
    SmartEnemyGrounded* enemy = Kind(kind);
    Step();
    Play();
    StepFor(0.9f);
    ASSERT_EQ(soldier->taken.size(), 1u) << "one strike, within the first cool-down";
    EXPECT_EQ(soldier->taken[0].instigator, enemy->gameObject());

    const float dieClip = enemy->GetComponent<engine::Animator>()->GetClipLength("Die");
    EXPECT_GT(dieClip, 0.0f);
    enemy->TakeDamage(1000, {0, 0}, {0, 1}, nullptr);
    StepFor(dieClip + 1.9f);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(enemy->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name, "Dead");
    StepFor(0.2f);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
  }
}

}  // namespace
}  // namespace evacgame
