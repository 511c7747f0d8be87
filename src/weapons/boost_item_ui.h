#pragma once
// BoostItemUI: the level's boost panel. It spends the saved boost items: the double arrow
// doubles every shot's pellets, the poison and freeze arrows give every shot a chance to
// poison or freeze what it hits. Each use takes one item and runs that boost's timer with
// its icon; the poison and freeze arrows exclude each other, so using one locks both
// buttons until its timer ends, while the double arrow runs beside either. The panel opens
// and closes from its toggle and closes by itself a few seconds after it was last used.
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "weapons/weapon_effect.h"

namespace evacgame {

enum class NumberArrow : int32_t {
  Single = 0,
  Double = 1,
};

class BoostItemUI : public engine::Behaviour {
 public:
  /// One boost's widgets and timer.
  struct Boost {
    explicit Boost(int seconds) : time(seconds) {}

    engine::Ref<engine::Text> remainTxt;  ///< "x" and the items left
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> icon;  ///< shown while the boost runs
    engine::Ref<engine::Text> timerTxt;    ///< whole seconds left
    int time;                              ///< seconds the boost lasts
    float timeCounter = 0.0f;
    engine::RoutineHandle timer;
  };

  /// The panel of the running level; nullptr in a level without one.
  static BoostItemUI* Instance();

  WEAPON_EFFECT currentEffect = WEAPON_EFFECT::NONE;
  NumberArrow currentNumberOfArrows = NumberArrow::Single;
  Boost doubleArrow{25};
  Boost poisonArrow{30};
  Boost freezeArrow{30};
  engine::Ref<engine::Animator> boostItemAnim;    ///< bool "show"
  engine::Ref<engine::Animator> boostButtonAnim;  ///< bool "on"
  engine::Ref<engine::GameObject> boostPanel;     ///< shown exactly while the panel is open
  float boostItemautoHide = 3.0f;
  engine::Ref<engine::GameObject> activeIcons;  ///< shown while any boost runs
  WeaponEffect poisonArrowEffect;               ///< what a poison-arrow shot tries
  WeaponEffect freezeArrowEffect;               ///< what a freeze-arrow shot tries

  void ActiveDoubleArror();
  void ActivePoisonArrow();
  void ActiveFrezzeArrow();
  /// The panel's toggle.
  void BoostItem();
  /// Shows the saved counts again, after items were earned during the level.
  void ShowSavedItems();
  bool IsOpen() const { return isOpen; }

  /// What the running boosts add to a shot: the effect its pellets try (nullptr for none),
  /// and how many pellets each of the gun's pellets becomes.
  static const WeaponEffect* ShotEffect();
  static int PelletFactor();

  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  void Use(Boost& boost, int (*saved)(), void (*save)(int));
  engine::Routine BoostTimer(Boost& boost);
  void EndBoost(const Boost& boost);
  void ShowRemain(const Boost& boost, int count) const;
  static void SetInteractable(const Boost& boost, bool on);
  void OpenPanel(bool open);
  void RestartAutoHide();
  engine::Routine BoostItemHide();

  bool isOpen = false;
  engine::RoutineHandle BoostItemHideCoDo;
};

}  // namespace evacgame
