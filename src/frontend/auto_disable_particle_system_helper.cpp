#include "frontend/auto_disable_particle_system_helper.h"

#include "platform/content/field_visitor.h"
#include "platform/object/game_object.h"
#include "platform/render/particle_emitter.h"

namespace evacgame {

namespace {
constexpr float kCheckInterval = 0.5f;

bool Alive(const engine::ParticleEmitter& emitter) {
  if (!emitter.isActiveAndEnabled()) return false;
  // A burst-only emitter stays "playing" after its burst; it is done once its particles are.
  const bool emitting = emitter.isPlaying() && emitter.emissionRate > 0.0f;
  return emitting || !emitter.particles().empty();
}

// The active objects from this one down, walked in place: a fight has many effects under
// way, and a list of their emitters made at every look was a trip to the heap each.
bool AnyAlive(const engine::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  for (const auto& component : object.components()) {
    const auto* emitter = dynamic_cast<const engine::ParticleEmitter*>(component.get());
    if (emitter && !emitter->IsDestroying() && Alive(*emitter)) return true;
  }
  for (const engine::Transform* child : object.transform()->children()) {
    if (AnyAlive(*child->gameObject())) return true;
  }
  return false;
}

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

bool AutoDisableParticleSystemHelper::IsAlive() const { return AnyAlive(*gameObject()); }

void AutoDisableParticleSystemHelper::Fields(engine::FieldVisitor& v) { v("OnlyDeactivate", OnlyDeactivate); }

}  // namespace evacgame
