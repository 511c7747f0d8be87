/*
 * Registers two component types by name and exposes Dismiss by name too, so that content can wire
 * a button to it.
 */
#include "frontend/tutorial_components.h"

#include "frontend/tutorial_guide.h"
#include "frontend/tutorial_offer.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterTutorialComponents(engine::ComponentRegistry& registry) {
  registry.Register<TutorialGuide>("TutorialGuide");
  registry.Register<TutorialOffer>("TutorialOffer").Method("Dismiss", &TutorialOffer::Dismiss);
}

}  // namespace evacgame
