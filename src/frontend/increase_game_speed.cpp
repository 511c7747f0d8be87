/*
 * Switches the time scale between normal and fast, using the current scale itself as the state and
 * keeping no flag of its own. ChangeSpeed drives the label and the blinking coroutine, whose
 * handle is kept so that it can be stopped. The stored preference links the button to the delayed
 * hint.
 */
#include "frontend/increase_game_speed.h"

#include <cstdio>
#include <string>

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/time/time.h"

namespace evacgame {

namespace {
constexpr float kHelperDelay = 10.0f;
constexpr float kBlinkShown = 0.8f;
constexpr float kBlinkHidden = 0.2f;

// A speed as a plain number: 2 reads "2", 1.5 reads "1.5".
std::string PlainNumber(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}
}  // namespace

void IncreaseGameSpeed::Start() {
  SetLabel(1.0f);
  engine::SetActiveIfSet(helperObj, false);
  Invoke("ShowHelperIfUnused", kHelperDelay);
}

void IncreaseGameSpeed::ShowHelperIfUnused() {
  // Read when the delay ends and not in Start, so a press during the first 10 s already keeps the
  // hint away.
  if (engine::PlayerPrefs::GetInt(kDontShowAgainKey, 0) == 0) engine::SetActiveIfSet(helperObj, true);
}

void IncreaseGameSpeed::ChangeSpeed() {
  // Any scale other than exactly 1 takes the else branch, so a press at 0 or 1.5 also returns to
  // normal speed.
  if (engine::Time::timeScale() == 1.0f) {
    engine::Time::SetTimeScale(timeSpeedUp);
    // A blinking left over from a reset the button was not told of is replaced, not doubled.
    StopBlinking();
    blinking = StartCoroutine(Blinking());
    SetLabel(timeSpeedUp);
  } else {
    // Blinking may be stopped during its hidden 0.2 s, so the object is switched on explicitly.
    engine::SetActiveIfSet(blinkingObj, true);
    engine::Time::SetTimeScale(1.0f);
    StopBlinking();
    SetLabel(1.0f);
  }
  engine::PlayerPrefs::SetInt(kDontShowAgainKey, 1);
  engine::SetActiveIfSet(helperObj, false);
}

engine::Routine IncreaseGameSpeed::Blinking() {
  for (;;) {
    engine::SetActiveIfSet(blinkingObj, true);
    co_await engine::Seconds(kBlinkShown);
    engine::SetActiveIfSet(blinkingObj, false);
    co_await engine::Seconds(kBlinkHidden);
  }
}

void IncreaseGameSpeed::StopBlinking() {
  if (blinking) StopCoroutine(blinking);
  // Cleared so that the next call does not stop the same routine again.
  blinking = {};
}

void IncreaseGameSpeed::SetLabel(float speed) {
  if (speedTxt) speedTxt->SetText("Speed x" + PlainNumber(speed));
}

void IncreaseGameSpeed::Fields(engine::FieldVisitor& v) {
  v("timeSpeedUp", timeSpeedUp);
  v("blinkingObj", blinkingObj);
  v("speedTxt", speedTxt);
  v("helperObj", helperObj);
}

}  // namespace evacgame
