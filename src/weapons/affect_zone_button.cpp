/*
 * Start sets the first wait, Update counts it down and works out canUse, and OnClick hands the
 * kind and this button to the manager. Counting then stands still until the manager calls
 * StartCountingDown, once a zone is picked. allowWork means that the wait is over and not yet
 * spent by a click.
 */
#include "weapons/affect_zone_button.h"

#include <algorithm>
#include <string>

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "weapons/affect_zone_manager.h"

namespace evacgame {

void AffectZoneButton::Start() {
  if (!AffectZoneManager::Instance()) {
    gameObject()->SetActive(false);
    return;
  }
  if (!image) image = GetComponent<engine::Image>();
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  allowWork = false;
  allowCounting = true;
  coolDownCounter = delayOnStart;
}

void AffectZoneButton::Update() {
  CountDown();
  ShowCoolDown();
  const AffectZoneManager* manager = AffectZoneManager::Instance();
  const engine::CanvasGroup* group = canvasGroup.Get();
  canUse = coolDownCounter <= 0.0f && (!group || group->blocksRaycasts) && manager && !manager->isAffectZoneWorking &&
           !manager->isChecking;
  if (engine::CanvasGroup* shown = canvasGroup.Get()) shown->interactable = canUse;
}

void AffectZoneButton::CountDown() {
  if (allowWork || !allowCounting) return;
  coolDownCounter -= engine::Time::deltaTime();
  if (coolDownCounter <= 0.0f) allowWork = true;
}

void AffectZoneButton::ShowCoolDown() {
  // Clamped because the counter ends a little below zero and delayOnStart may be longer than
  // coolDown. With a coolDown of 3 and 2.25 seconds left the fill is 0.25.
  if (engine::Image* fill = image.Get())
    fill->fillAmount = std::clamp((coolDown - coolDownCounter) / coolDown, 0.0f, 1.0f);
  if (engine::Text* label = timerTxt.Get()) {
    // The cast cuts off the fraction: 2.9 shows 2, and 0.9 gives 0, an empty label.
    const int seconds = static_cast<int>(coolDownCounter);
    label->SetText(seconds == 0 ? std::string() : std::to_string(seconds));
  }
}

void AffectZoneButton::OnClick() {
  // canUse dates from the last Update, so allowWork is what stops a second click in the same
  // frame.
  if (!canUse || !allowWork) return;
  if (AffectZoneManager* manager = AffectZoneManager::Instance()) manager->ActiveZone(affectType, this);
  SoundManager::Click();
  allowWork = false;
  allowCounting = false;
}

void AffectZoneButton::StartCountingDown() {
  allowCounting = true;
  coolDownCounter = coolDown;
}

void AffectZoneButton::Fields(engine::FieldVisitor& v) {
  v("affectType", affectType);
  v("delayOnStart", delayOnStart);
  v("coolDown", coolDown);
  v("image", image);
  v("timerTxt", timerTxt);
  v("canvasGroup", canvasGroup);
}

}  // namespace evacgame
