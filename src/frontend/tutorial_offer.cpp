/*
 * Chooses in Start between the finished mark and the callout. The offer is saved as soon as the
 * callout shows, not when it is dismissed, so an ignored callout does not come back on the next
 * visit.
 */
#include "frontend/tutorial_offer.h"

#include "frontend/sound_manager.h"
#include "frontend/tutorial_progress.h"
#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

void TutorialOffer::Start() {
  const bool done = TutorialProgress::IsDone();
  const bool offer = !done && !TutorialProgress::WasOffered();
  engine::SetActiveIfSet(doneMark, done);
  engine::SetActiveIfSet(offerUI, offer);
  if (offer) TutorialProgress::MarkOffered();
}

void TutorialOffer::Dismiss() {
  SoundManager::Click();
  engine::SetActiveIfSet(offerUI, false);
}

void TutorialOffer::Fields(engine::FieldVisitor& v) {
  v("offerUI", offerUI);
  v("doneMark", doneMark);
}

}  // namespace evacgame
