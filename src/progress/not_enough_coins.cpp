/*
 * Shows and hides the coin-shortage panel, reached through the one reference that Awake sets.
 */
#include "progress/not_enough_coins.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"

namespace evacgame {

namespace {
engine::Ref<NotEnoughCoins> instance;
}

NotEnoughCoins* NotEnoughCoins::Instance() { return instance.Get(); }

// With two of these in a scene, the one that wakes last is what Instance returns.
void NotEnoughCoins::Awake() { instance = this; }

void NotEnoughCoins::Start() { engine::SetActiveIfSet(Panel, false); }

void NotEnoughCoins::ShowUp() { engine::SetActiveIfSet(Panel, true); }

void NotEnoughCoins::Close() { engine::SetActiveIfSet(Panel, false); }

void NotEnoughCoins::Fields(engine::FieldVisitor& v) { v("Panel", Panel); }

}  // namespace evacgame
