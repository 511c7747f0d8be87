/*
 * Makes the fortress and the escorted girl known to the component registry under the names that
 * content uses for them.
 */
#include "objectives/fortress_components.h"

#include "objectives/babe_follower.h"
#include "objectives/the_fortrest.h"
#include "platform/content/component_registry.h"

namespace evacgame {

void RegisterFortressComponents(engine::ComponentRegistry& registry) {
  registry.Register<TheFortrest>("TheFortrest");
  registry.Register<BabeFollower>("BabeFollower");
}

}  // namespace evacgame
