/*
 * Runs the lessons as a small state machine over currentStep and betweenSteps. IPlay begins step
 * 0; Update samples the watch each frame and, once the step's action is done, CompleteStep starts
 * a coroutine that begins the next step after a delay. Stepping past the last index leaves no step
 * running and hides the hint. Awake swaps out the global level number, and OnDestroy puts it back
 * together with any grenade loan still open.
 */
#include "frontend/tutorial_guide.h"

#include <algorithm>
#include <string>

#include "core/game_mode.h"
#include "core/menu_manager.h"
#include "core/menu_victory.h"
#include "frontend/helper_swipe.h"
#include "frontend/increase_game_speed.h"
#include "frontend/sound_manager.h"
#include "frontend/tutorial_progress.h"
#include "objectives/hellicopter_finish_point.h"
#include "objectives/level_enemy_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "progress/global_value.h"

namespace evacgame {

namespace {
constexpr float kHandHintSeconds = 4.0f;
}  // namespace

void TutorialGuide::Awake() {
  levelBeforeTutorial = GlobalValue::levelPlaying;
  GlobalValue::levelPlaying = 0;
}

void TutorialGuide::Start() {
  HideHint();
  PutAwayLevelExtras();
  // The helicopter stays hidden until BeginStep reaches a BOARD step, which shows it again.
  if (HellicopterFinishPoint* helicopter = HellicopterFinishPoint::Instance()) helicopter->Hide();
}

// The play display is the levels' own. Its victory panel rates a level with stars and leads
// to the next one, and its move-on and speed-up hints talk over the lessons: the scene's
// closing panel takes the panel's place, and the hints are put away.
void TutorialGuide::PutAwayLevelExtras() {
  for (Menu_Victory* panel : engine::FindObjectsOfType<Menu_Victory>(true)) panel->gameObject()->SetActive(false);
  for (Helper_Swipe* hint : engine::FindObjectsOfType<Helper_Swipe>(true)) hint->gameObject()->SetActive(false);
  for (IncreaseGameSpeed* speed : engine::FindObjectsOfType<IncreaseGameSpeed>(true)) {
    engine::SetActiveIfSet(speed->helperObj, false);
    // The reference is dropped as well, so the component cannot bring its hint back through it.
    speed->helperObj = nullptr;
  }
}

void TutorialGuide::OnDestroy() {
  TakeBackLoan();
  GlobalValue::levelPlaying = levelBeforeTutorial;
}

void TutorialGuide::IPlay() {
  // Only the first call starts the lessons: once currentStep has left -1, a later one cannot send
  // the player back to step 0.
  if (currentStep < 0) BeginStep(0);
}

void TutorialGuide::ISuccess() {
  TutorialProgress::MarkDone();
  HideHint();
}

void TutorialGuide::IGameOver() { HideHint(); }

void TutorialGuide::IPause() { HideHint(); }

void TutorialGuide::IUnPause() {
  // When a pause ends between two steps the board stays hidden until BeginStep shows the next
  // hint.
  if (StepRunning()) ShowHint(steps[static_cast<size_t>(currentStep)]);
}

// Guards each use of currentStep as an index: with five steps, 0 to 4 can run, while -1 and 5
// cannot.
bool TutorialGuide::StepRunning() const {
  return !betweenSteps && currentStep >= 0 && currentStep < static_cast<int>(steps.size());
}

void TutorialGuide::Update() {
  if (!StepRunning()) return;
  watch.Sample();
  if (watch.Did(steps[static_cast<size_t>(currentStep)].action)) CompleteStep();
}

void TutorialGuide::BeginStep(int index) {
  currentStep = index;
  betweenSteps = false;
  // Reached after the last step, and at once when the list is empty.
  if (!StepRunning()) return HideHint();
  const TutorialStep& step = steps[static_cast<size_t>(index)];
  ShowHint(step);
  // Set before Reset, which takes a first sample at once and already compares against this
  // distance.
  watch.moveDistance = moveDistance;
  watch.Reset();
  SendEnemies(step);
  if (step.action == TutorialAction::GRENADE) LendGrenadePrice();
  if (step.action == TutorialAction::BOARD) CallHelicopter();
}

void TutorialGuide::ShowHint(const TutorialStep& step) {
  engine::SetActiveIfSet(hintUI, true);
  if (engine::Text* line = hintTxt.Get()) line->SetText(step.hint);
  if (engine::Text* line = keysTxt.Get()) line->SetText(step.keys);
  if (engine::Text* line = stepTxt.Get()) {
    // The index counts from 0 and the label from 1: index 1 of five steps reads "2/5".
    line->SetText(std::to_string(currentStep + 1) + "/" + std::to_string(steps.size()));
  }
  // Pointers are matched by address, so step must be an element of steps; a copy would match none
  // and switch them all off.
  for (const TutorialStep& other : steps) engine::SetActiveIfSet(other.pointer, &other == &step);
}

void TutorialGuide::HideHint() {
  engine::SetActiveIfSet(hintUI, false);
  for (const TutorialStep& step : steps) engine::SetActiveIfSet(step.pointer, false);
}

void TutorialGuide::CompleteStep() {
  const TutorialStep& step = steps[static_cast<size_t>(currentStep)];
  // The throw went through the grenade button, which took its price: the loan is spent.
  if (step.action == TutorialAction::GRENADE) grenadeLoan = 0;
  engine::SetActiveIfSet(step.pointer, false);
  SoundManager::PlaySfx(soundStepDone);
  if (MenuManager* menu = MenuManager::Instance()) menu->ShowTip(doneTip);
  // The watch keeps its flags until the next Reset, so without this Update would complete the same
  // step again on every frame of the delay.
  betweenSteps = true;
  StartCoroutine(NextStepAfterPause());
}

engine::Routine TutorialGuide::NextStepAfterPause() {
  co_await engine::Seconds(nextStepDelay);
  BeginStep(currentStep + 1);
}

void TutorialGuide::SendEnemies(const TutorialStep& step) const {
  // Checked before the manager is looked up, so a step without enemies works in a scene that has
  // none and logs no error.
  if (step.enemyWave.enemySpawns.empty()) return;
  LevelEnemyManager* waves = LevelEnemyManager::Instance();
  if (!waves) {
    engine::Log::Error("TutorialGuide: step " + std::to_string(currentStep + 1) +
                       " sends enemies but the scene has no LevelEnemyManager");
    return;
  }
  waves->BeginWave(step.enemyWave);
}

void TutorialGuide::CallHelicopter() {
  if (HellicopterFinishPoint* helicopter = HellicopterFinishPoint::Instance()) helicopter->Show();
  if (MenuManager* menu = MenuManager::Instance()) menu->ShowHandDirection(kHandHintSeconds);
}

void TutorialGuide::LendGrenadePrice() {
  const GameMode* mode = GameMode::Instance();
  // No game mode or a negative price means no loan. With a price of 50 and 20 coins in the purse,
  // the player holds 70 and owes 50.
  grenadeLoan = mode ? std::max(0, mode->grenadePrice) : 0;
  if (grenadeLoan > 0) GlobalValue::SavedCoins(GlobalValue::SavedCoins() + grenadeLoan);
}

void TutorialGuide::TakeBackLoan() {
  if (grenadeLoan <= 0) return;
  // The purse stops at zero: 30 coins left against a loan of 50 become 0, not -20.
  GlobalValue::SavedCoins(std::max(0, GlobalValue::SavedCoins() - grenadeLoan));
  grenadeLoan = 0;
}

void TutorialGuide::Fields(engine::FieldVisitor& v) {
  v("steps", steps);
  v("hintUI", hintUI);
  v("hintTxt", hintTxt);
  v("keysTxt", keysTxt);
  v("stepTxt", stepTxt);
  v("moveDistance", moveDistance);
  v("nextStepDelay", nextStepDelay);
  v("doneTip", doneTip);
  v("soundStepDone", soundStepDone);
  v("currentStep", currentStep);
  v("grenadeLoan", grenadeLoan);
}

}  // namespace evacgame
