/*
 * Spends saved boost items and keeps the state that shots ask for through ShotEffect and
 * PelletFactor. A button's action goes through Use, which takes one item, locks the button and
 * starts a timer routine, and then sets the running effect or arrow number. When the timer runs
 * out, EndBoost clears that state and ShowSavedItems unlocks the buttons that still have stock.
 * Opening and closing is separate: a single delayed routine closes the panel, and both opening it
 * and using a boost start that delay again.
 */
#include "weapons/boost_item_ui.h"

#include <string>

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/global_value.h"

namespace evacgame {

namespace {
engine::Ref<BoostItemUI> instance;

// Takes a pointer to a member, so callers can name a clip without first checking that a sound
// manager exists; without one nothing plays.
void PlayPanelSound(SoundManager::Clip SoundManager::*clip) {
  if (const SoundManager* sound = SoundManager::Instance()) SoundManager::PlaySfx(sound->*clip);
}
}  // namespace

BoostItemUI* BoostItemUI::Instance() { return instance.Get(); }

// The result points into the panel itself, so it must not be kept beyond the panel's life.
const WeaponEffect* BoostItemUI::ShotEffect() {
  const BoostItemUI* panel = Instance();
  if (!panel) return nullptr;
  if (panel->currentEffect == WEAPON_EFFECT::POISON) return &panel->poisonArrowEffect;
  if (panel->currentEffect == WEAPON_EFFECT::FREEZE) return &panel->freezeArrowEffect;
  return nullptr;
}

int BoostItemUI::PelletFactor() {
  const BoostItemUI* panel = Instance();
  return panel && panel->currentNumberOfArrows == NumberArrow::Double ? 2 : 1;
}

void BoostItemUI::Awake() {
  instance = this;
  // ShotEffect chooses by currentEffect alone, so each effect has to carry the type it is chosen
  // for.
  poisonArrowEffect.effectType = WEAPON_EFFECT::POISON;
  freezeArrowEffect.effectType = WEAPON_EFFECT::FREEZE;
}

void BoostItemUI::Start() {
  ShowSavedItems();
  for (const Boost* boost : {&doubleArrow, &poisonArrow, &freezeArrow}) engine::SetActiveIfSet(boost->icon, false);
  engine::SetActiveIfSet(boostPanel, false);
}

// A running boost keeps its buttons locked until its timer ends, whatever the counts.
void BoostItemUI::ShowSavedItems() {
  const int doubles = GlobalValue::ItemDoubleArrow();
  const int poisons = GlobalValue::ItemPoison();
  const int freezes = GlobalValue::ItemFreeze();
  ShowRemain(doubleArrow, doubles);
  ShowRemain(poisonArrow, poisons);
  ShowRemain(freezeArrow, freezes);
  if (currentNumberOfArrows == NumberArrow::Single) SetInteractable(doubleArrow, doubles > 0);
  // Poison and freeze share this one condition: while either runs, neither button is touched, and
  // once it ends both follow their own counts.
  if (currentEffect == WEAPON_EFFECT::NONE) {
    SetInteractable(poisonArrow, poisons > 0);
    SetInteractable(freezeArrow, freezes > 0);
  }
}

void BoostItemUI::Update() {
  const auto shown = [](const Boost& boost) { return boost.icon && boost.icon->activeSelf(); };
  // activeSelf reads each icon's own switch, so the answer does not depend on whether activeIcons
  // or another parent is switched on.
  engine::SetActiveIfSet(activeIcons, shown(doubleArrow) || shown(poisonArrow) || shown(freezeArrow));
}

void BoostItemUI::ActiveDoubleArror() {
  // The same name is passed twice on purpose: the parameter types of Use pick the reading overload
  // first and the writing overload second.
  Use(doubleArrow, &GlobalValue::ItemDoubleArrow, &GlobalValue::ItemDoubleArrow);
  currentNumberOfArrows = NumberArrow::Double;
}

void BoostItemUI::ActivePoisonArrow() {
  // Use locks only the button of the boost it is given, so the rival's button has to be locked
  // here.
  SetInteractable(freezeArrow, false);
  Use(poisonArrow, &GlobalValue::ItemPoison, &GlobalValue::ItemPoison);
  currentEffect = WEAPON_EFFECT::POISON;
}

void BoostItemUI::ActiveFrezzeArrow() {
  SetInteractable(poisonArrow, false);
  Use(freezeArrow, &GlobalValue::ItemFreeze, &GlobalValue::ItemFreeze);
  currentEffect = WEAPON_EFFECT::FREEZE;
}

// The count is not checked here: a button at zero items is not interactable.
void BoostItemUI::Use(Boost& boost, int (*saved)(), void (*save)(int)) {
  PlayPanelSound(&SoundManager::BTsoundUseBoost);
  save(saved() - 1);
  // Reads the count back after saving, so the label shows what is stored: from 5 items it becomes
  // x4.
  ShowRemain(boost, saved());
  SetInteractable(boost, false);
  RestartAutoHide();
  // Two routines on one boost would both lower its timeCounter and end it early. Stopping the old
  // one makes a repeated use start the full time again, not add to what is left.
  if (boost.timer) StopCoroutine(boost.timer);
  boost.timer = StartCoroutine(BoostTimer(boost));
}

// The reference is used again after each wait, so it must name one of the panel's own members and
// never a temporary Boost.
engine::Routine BoostItemUI::BoostTimer(Boost& boost) {
  engine::SetActiveIfSet(boost.icon, true);
  boost.timeCounter = static_cast<float>(boost.time);
  while (boost.timeCounter > 0.0f) {
    boost.timeCounter -= engine::Time::deltaTime();
    // The cast drops the fraction: with 25 s and a frame of 0.02 s the first label is 24, and a
    // last value slightly below zero still shows 0.
    if (engine::Text* label = boost.timerTxt.Get()) label->SetText(std::to_string(static_cast<int>(boost.timeCounter)));
    co_await engine::NextFrame();
  }
  engine::SetActiveIfSet(boost.icon, false);
  EndBoost(boost);
}

// Tells the boosts apart by address, so it must be given the member itself, not a copy. The state
// is cleared before ShowSavedItems, which leaves the buttons of a running boost locked.
void BoostItemUI::EndBoost(const Boost& boost) {
  if (&boost == &doubleArrow) {
    currentNumberOfArrows = NumberArrow::Single;
  } else {
    currentEffect = WEAPON_EFFECT::NONE;
  }
  ShowSavedItems();
}

void BoostItemUI::ShowRemain(const Boost& boost, int count) const {
  if (engine::Text* label = boost.remainTxt.Get()) label->SetText("x" + std::to_string(count));
}

void BoostItemUI::SetInteractable(const Boost& boost, bool on) {
  if (engine::Button* button = boost.button.Get()) button->interactable = on;
}

void BoostItemUI::BoostItem() {
  if (isOpen) {
    // Closed by hand, the panel is not closed (and its sound played) a second time later.
    if (BoostItemHideCoDo) StopCoroutine(BoostItemHideCoDo);
    BoostItemHideCoDo = {};
    OpenPanel(false);
    return;
  }
  OpenPanel(true);
  RestartAutoHide();
}

void BoostItemUI::OpenPanel(bool open) {
  PlayPanelSound(open ? &SoundManager::BTsoundOpen : &SoundManager::BTsoundHide);
  isOpen = open;
  if (engine::Animator* panel = boostItemAnim.Get()) panel->SetBool("show", open);
  if (engine::Animator* toggle = boostButtonAnim.Get()) toggle->SetBool("on", open);
  engine::SetActiveIfSet(boostPanel, open);
}

// Keeps at most one closing routine waiting. With a delay of 3 s, a panel opened at 0 s and used
// at 2 s closes at 5 s, not at 3 s.
void BoostItemUI::RestartAutoHide() {
  if (BoostItemHideCoDo) StopCoroutine(BoostItemHideCoDo);
  BoostItemHideCoDo = StartCoroutine(BoostItemHide());
}

engine::Routine BoostItemUI::BoostItemHide() {
  co_await engine::Seconds(boostItemautoHide);
  OpenPanel(false);
}

void BoostItemUI::Fields(engine::FieldVisitor& v) {
  v("currentEffect", currentEffect);
  v("currentNumberOfArrows", currentNumberOfArrows);
  // The boosts have the same fields under different prefixes, so one loop visits them all. Each
  // row holds a reference, which lets the visitor reach the real member; timeCounter and timer are
  // left out because Use and BoostTimer set them for each run.
  struct Names {
    Boost& boost;
    const char* remainTxt;
    const char* button;
    const char* icon;
    const char* timerTxt;
    const char* time;
  };
  const Names names[] = {
      {doubleArrow, "DA_remainTxt", "DA_Button", "DA_Icon", "DA_timerTxt", "DA_Time"},
      {poisonArrow, "PA_remainTxt", "PA_Button", "PA_Icon", "PA_timerTxt", "PA_Time"},
      {freezeArrow, "FA_remainTxt", "FA_Button", "FA_Icon", "FA_timerTxt", "FA_Time"},
  };
  for (const Names& n : names) {
    v(n.remainTxt, n.boost.remainTxt);
    v(n.button, n.boost.button);
    v(n.icon, n.boost.icon);
    v(n.timerTxt, n.boost.timerTxt);
    v(n.time, n.boost.time);
  }
  v("boostItemAnim", boostItemAnim);
  v("boostButtonAnim", boostButtonAnim);
  v("boostPanel", boostPanel);
  v("boostItemautoHide", boostItemautoHide);
  v("activeIcons", activeIcons);
  v("poisonArrowEffect", poisonArrowEffect);
  v("freezeArrowEffect", freezeArrowEffect);
}

}  // namespace evacgame
