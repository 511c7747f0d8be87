#pragma once
// TutorialGuide: leads a new player through the tutorial scene, one step at a time. When
// play begins it shows the first step's hint (its line, the keys that do the same and a
// pointer at the on-screen control) and sends in the step's enemies; a step ends only when
// the player has done what it asks (TutorialWatch), with a word of praise, and the next
// follows a moment later. The helicopter stays away until the boarding step calls it in;
// its flight out wins the tutorial, which the saved progress then remembers, and the scene's
// closing panel (the menu's victory panel in this scene) leads home. A pause hides the hint.
//
// The tutorial is no level: while it runs no level is being played, so the helicopter's
// win marks none as passed. The grenade step lends the grenade's price, so the lesson costs
// the player nothing and works with an empty purse; leaving before the throw takes the
// loan back.
#include <string>
#include <vector>

#include "core/i_listener.h"
#include "frontend/tutorial_step.h"
#include "frontend/tutorial_watch.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"
#include "platform/ui/text.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class TutorialGuide : public engine::Behaviour, public IListener {
 public:
  std::vector<TutorialStep> steps;
  engine::Ref<engine::GameObject> hintUI;  ///< the board that holds the hint
  engine::Ref<engine::Text> hintTxt;
  engine::Ref<engine::Text> keysTxt;
  engine::Ref<engine::Text> stepTxt;  ///< "2/5"
  float moveDistance = 3.0f;          ///< world units the first lesson asks for
  float nextStepDelay = 1.0f;         ///< seconds from a step done to the next hint
  std::string doneTip = "干得好！";
  engine::AssetRef<engine::AudioClip> soundStepDone;

  /// The step under way: -1 before play begins, the number of steps once all are done.
  int CurrentStep() const { return currentStep; }
  /// Coins lent for the grenade lesson and not yet spent on a grenade.
  int GrenadeLoan() const { return grenadeLoan; }

  void IPlay() override;
  void ISuccess() override;
  void IGameOver() override;
  void IPause() override;
  void IUnPause() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  bool StepRunning() const;
  void BeginStep(int index);
  void ShowHint(const TutorialStep& step);
  void HideHint();
  void CompleteStep();
  engine::Routine NextStepAfterPause();
  void SendEnemies(const TutorialStep& step) const;
  static void CallHelicopter();
  static void PutAwayLevelExtras();
  void LendGrenadePrice();
  void TakeBackLoan();

  int currentStep = -1;
  bool betweenSteps = false;
  TutorialWatch watch;
  int grenadeLoan = 0;
  int levelBeforeTutorial = 0;
};

}  // namespace evacgame
