#include "frontend/auto_disable_particle_system_helper.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/render/particle_emitter.h"

namespace evacgame {

namespace {
constexpr float kCheckInterval = 0.5f;
}  // namespace

void AutoDisableParticleSystemHelper::OnEnable() { StartCoroutine(EndWhenFinished()); }

engine::Routine AutoDisableParticleSystemHelper::EndWhenFinished() {
  do {
    co_await engine::Seconds(kCheckInterval);
  } while (IsAlive());
  if (OnlyDeactivate) {
    gameObject()->SetActive(false);
  } else {
    engine::Destroy(gameObject());
  }
}

bool AutoDisableParticleSystemHelper::IsAlive() const {
  for (const engine::ParticleEmitter* emitter : gameObject()->GetComponentsInChildren<engine::ParticleEmitter>()) {
    if (!emitter->isActiveAndEnabled()) continue;
    // A burst-only emitter stays "playing" after its burst; it is done once its particles are.
    const bool emitting = emitter->isPlaying() && emitter->emissionRate > 0.0f;
    if (emitting || !emitter->particles().empty()) return true;
  }
  return false;
}

void AutoDisableParticleSystemHelper::Fields(engine::FieldVisitor& v) { v("OnlyDeactivate", OnlyDeactivate); }

}  // namespace evacgame
