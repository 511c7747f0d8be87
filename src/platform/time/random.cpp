/*
 * Forwards each call to the random stream of the current engine, so draws made here share and
 * advance that one stream's state.
 */
#include "platform/time/random.h"

#include "platform/engine/engine.h"

namespace engine {

void Random::InitState(unsigned seed) { Engine::Current().random().Seed(seed); }
float Random::value() { return Engine::Current().random().Value(); }
float Random::Range(float min, float max) { return Engine::Current().random().Range(min, max); }
int Random::Range(int min, int max) { return Engine::Current().random().Range(min, max); }

}  // namespace engine
