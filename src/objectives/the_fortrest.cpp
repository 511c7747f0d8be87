/*
 * Keeps the health of a defended object and shows each hit on it. TakeDamage lowers currentHealth,
 * puts up or refreshes a percentage text, then either ends the game at zero or below or restarts
 * the shake, and last picks the damage picture and the matching sound. Awake has to record
 * startingPos before a shake runs, since Shake moves the object around that point and puts it back
 * there.
 */
#include "objectives/the_fortrest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "frontend/floating_text.h"
#include "frontend/floating_text_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/math/color.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"

namespace evacgame {

namespace {
const engine::Vec2 kTextOffset{0.0f, 1.0f};
}  // namespace

void TheFortrest::Awake() {
  startingPos = transform()->position().xy();
  if (!fortrestSprite) fortrestSprite = GetComponent<engine::SpriteRenderer>();
  if (stateFortrestSprites.empty()) {
    engine::Log::Error("TheFortrest '" + name() + "': no stateFortrestSprites; its picture never changes");
    return;
  }
  ShowPicture(0);
}

void TheFortrest::Start() { currentHealth = maxHealth; }

void TheFortrest::TakeDamage(float damage, engine::Vec2 /*force*/, engine::Vec2 /*hitPoint*/,
                             engine::GameObject* /*instigator*/, BODYPART /*bodyPart*/,
                             const WeaponEffect* /*weaponEffect*/, WEAPON_EFFECT /*forceEffect*/) {
  currentHealth -= damage;
  ShowHealthText();
  if (currentHealth <= 0.0f) {
    if (GameManager* hub = GameManager::Instance()) hub->GameOver();
  } else {
    RestartShake();
  }
  // The picture index before and after the update decides the sound: a hit that changes the
  // picture plays soundBreak, one that does not plays soundHit.
  const size_t before = shownPicture;
  ShowDamagePicture();
  SoundManager::PlaySfx(shownPicture != before ? soundBreak : soundHit);
}

void TheFortrest::ShowHealthText() {
  FloatingTextManager* texts = FloatingTextManager::Instance();
  if (!texts) return;
  // Clamped so that a blow past zero reads 0%; health 45 of 200 gives 0.225, shown truncated as
  // 22%.
  const float fraction = maxHealth > 0.0f ? std::clamp(currentHealth / maxHealth, 0.0f, 1.0f) : 0.0f;
  // Looked up before healthMessage changes, because the text is recognised by still showing the
  // previous message; in the other order a changed percentage would never match.
  FloatingText* shown = HealthTextStillUp();
  healthMessage = std::to_string(static_cast<int>(fraction * 100.0f)) + "%";
  const engine::Vec2 at = transform()->position().xy();
  if (shown) {
    FloatingTextManager::Refresh(*shown, healthMessage, at, kTextOffset, engine::Color::Red());
  } else {
    healthText = texts->ShowText(healthMessage, at, kTextOffset, engine::Color::Red());
  }
}

// A text that has gone back to the pool may already be showing someone else's words.
FloatingText* TheFortrest::HealthTextStillUp() const {
  FloatingText* text = healthText.Get();
  if (!text || !text->gameObject()->activeSelf() || !text->floatingText) return nullptr;
  return text->floatingText->text() == healthMessage ? text : nullptr;
}

void TheFortrest::RestartShake() {
  // Two shakes running at once would both write the position, so the old one is stopped and the
  // new one runs its full time.
  if (ShakeCoDo.IsRunning()) StopCoroutine(ShakeCoDo);
  ShakeCoDo = StartCoroutine(Shake(shakeTime));
}

engine::Routine TheFortrest::Shake(float duration) {
  float counter = 0.0f;
  while (counter < duration) {
    const float wave = static_cast<float>(std::sin(engine::Time::time() * speed)) * amount;
    transform()->SetPosition({startingPos.x + (shakeX ? wave : 0.0f), startingPos.y + (shakeY ? wave : 0.0f), 0.0f});
    co_await engine::NextFrame();
    counter += engine::Time::deltaTime();
  }
  transform()->SetPosition({startingPos.x, startingPos.y, 0.0f});
}

void TheFortrest::ShowDamagePicture() {
  const size_t count = stateFortrestSprites.size();
  if (count == 0) return;
  if (currentHealth <= 0.0f) {
    ShowPicture(count - 1);
    return;
  }
  // Health is cut into count - 1 equal shares; each share lost steps the picture once.
  const float share = maxHealth / static_cast<float>(count - 1);
  // As i falls, the last match wins. With maxHealth 100 and three pictures a share is 50: health
  // 40 is below 100, which shows picture 0, then below 50, which shows picture 1. Picture 2, the
  // last, is kept for health at or below zero.
  for (size_t i = count - 1; i >= 1; --i) {
    if (currentHealth < share * static_cast<float>(i)) ShowPicture(count - 1 - i);
  }
}

void TheFortrest::ShowPicture(size_t index) {
  shownPicture = index;
  if (fortrestSprite) fortrestSprite->sprite = stateFortrestSprites[index];
}

void TheFortrest::Fields(engine::FieldVisitor& v) {
  v("maxHealth", maxHealth);
  v("stateFortrestSprites", stateFortrestSprites);
  v("fortrestLevel", fortrestLevel);
  v("enemyFortrestHealth", enemyFortrestHealth);
  v("extraHealth", extraHealth);
  v("currentHealth", currentHealth);
  v("fortrestSprite", fortrestSprite);
  v("speed", speed);
  v("amount", amount);
  v("shakeTime", shakeTime);
  v("shakeX", shakeX);
  v("shakeY", shakeY);
  v("soundHit", soundHit);
  v("soundBreak", soundBreak);
  v("startingPos", startingPos);
}

}  // namespace evacgame
