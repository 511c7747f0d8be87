/*
 * Runs a pool of world-space particles and turns the live ones into quads. Each LateUpdate passes
 * the frame's time to Simulate, which ages and moves the particles through Advance, then emits the
 * new ones due, then reports the ground hits Advance gathered in hits_. Play, Stop and Emit feed
 * the same pool between steps. Draw only reads that pool, so it can be repeated without advancing
 * anything.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "platform/content/field_visitor.h"
#include "platform/engine/engine.h"
#include "platform/math/mathf.h"
#include "platform/object/game_object.h"

namespace engine {

// Calling this while already playing fires the burst again and drops the owed fraction of a
// particle; particles in flight stay.
void ParticleEmitter::Play() {
  playing_ = true;
  emissionDebt_ = 0.0f;
  Emit(burstCount);
}

void ParticleEmitter::Stop() { playing_ = false; }

void ParticleEmitter::Clear() { particles_.clear(); }

// A negative maxParticles becomes 0 here, so the cast to size_t in Emit cannot wrap to a huge
// capacity.
int ParticleEmitter::poolSize() const { return std::clamp(maxParticles, 0, kMaxPoolSize); }

void ParticleEmitter::Emit(int count) {
  const auto capacity = static_cast<size_t>(poolSize());
  // hits_ gets the same room because a particle lands at most once, so one step records no more
  // hits than there are particles.
  if (particles_.capacity() < capacity) {
    particles_.reserve(capacity);
    hits_.reserve(capacity);
  }
  // The size test also guards the subtraction below: lowering maxParticles can leave more
  // particles than capacity, and the unsigned difference would wrap.
  if (count <= 0 || particles_.size() >= capacity) return;
  const Transform& placement = *transform();
  const Vec2 origin = placement.position().xy();
  const Quaternion rotation = placement.rotation();
  RandomStream& random = Engine::Current().random();
  // Fixed at birth, so moving the emitter later does not move it: leaving from y 3 with groundDrop
  // 1 lands at 2.
  const float ground = groundDrop > 0.0f ? origin.y - groundDrop : groundY;
  const size_t made = std::min(static_cast<size_t>(count), capacity - particles_.size());
  for (size_t i = 0; i < made; ++i) {
    // Always two draws per particle, in this order, so a replay takes the same numbers.
    const float angle = (direction + random.Range(-0.5f * spread, 0.5f * spread)) * Mathf::Deg2Rad;
    const float speed = random.Range(startSpeedMin, startSpeedMax);
    // Dropping z shortens a heading turned out of the plane; normalising again restores the full
    // drawn speed.
    const Vec2 heading = (rotation * Vec3{std::cos(angle), std::sin(angle), 0.0f}).xy().Normalized();
    particles_.push_back({origin, heading * speed, ground, 0.0f, false});
  }
}

void ParticleEmitter::Simulate(float seconds) {
  if (seconds <= 0.0f) return;
  hits_.clear();
  for (size_t i = 0; i < particles_.size();) {
    if (Advance(particles_[i], seconds)) {
      ++i;
    } else {
      // The last particle fills the gap and i stays put, so the moved one is still stepped this
      // time. Particle order is therefore not kept.
      particles_[i] = particles_.back();
      particles_.pop_back();
    }
  }
  if (playing_ && emissionRate > 0.0f) {
    // Carries the fraction over: at 10 per second, a step of 0.25 s owes 2.5, emits 2 and keeps
    // 0.5; the next owes 3. Particles refused by a full pool are not owed again.
    emissionDebt_ += emissionRate * seconds;
    const float due = std::floor(emissionDebt_);
    emissionDebt_ -= due;
    // Capped while still a float, since converting a value beyond int's range is undefined.
    Emit(static_cast<int>(std::min(due, static_cast<float>(kMaxPoolSize))));
  }
  // Handlers run after the walk, so one that emits or clears cannot upset it.
  for (Vec2 hit : hits_) NotifyGround(hit);
}

bool ParticleEmitter::Advance(Particle& particle, float seconds) {
  particle.age += seconds;
  // Age is tested first, so a particle expiring in this step reports no landing. Grounded ones
  // keep ageing and expire here too.
  if (particle.age >= lifetime) return false;
  if (particle.grounded) return true;
  particle.velocity.y -= gravity * seconds;
  particle.position += particle.velocity * seconds;
  if (!useGround || particle.position.y > particle.groundY) return true;
  particle.position.y = particle.groundY;
  // Recorded before the dieOnGround test, so a particle that dies by landing is still reported.
  hits_.push_back(particle.position);
  if (dieOnGround) return false;
  particle.grounded = true;
  particle.velocity = {};
  return true;
}

void ParticleEmitter::NotifyGround(Vec2 point) {
  // Set before any handler runs, so lastGroundHit() already gives this point inside them.
  lastGroundHit_ = point;
  if (onGroundHit) onGroundHit(*this, point);
  const MethodRegistry& methods = Engine::Current().methods();
  const MethodArg self = static_cast<Object*>(this);
  // By index: a handler may add components to the object.
  for (size_t i = 0; i < gameObject()->components().size(); ++i) {
    Behaviour* behaviour = gameObject()->components()[i]->AsBehaviour();
    if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
    if (const MethodRegistry::Method* method = methods.Find(std::type_index(typeid(*behaviour)), kGroundOperation)) {
      (*method)(*behaviour, self);
    }
  }
}

void ParticleEmitter::Draw(const ViewTransform& view, DrawList& list) const {
  const Sprite* shown = sprite.get();
  const float side = startSize * view.pixelsPerUnit;
  if (side <= 0.0f) return;
  DrawQuad quad;
  quad.texture = shown ? shown->texture : -1;
  quad.source = shown ? shown->rect : Rect{};
  quad.size = {side, side};
  for (const Particle& particle : particles_) {
    quad.center = view.ToDrawList(particle.position);
    if (!view.Shows(quad.center, side)) continue;
    // A lifetime of 2 at age 0.5 is a quarter of the way to endColor; a lifetime of zero skips the
    // division.
    quad.color = Lerp(startColor, endColor, lifetime > 0.0f ? Mathf::Clamp01(particle.age / lifetime) : 1.0f);
    list.commands.emplace_back(quad);
  }
}

void ParticleEmitter::Fields(FieldVisitor& visitor) {
  visitor("playOnAwake", playOnAwake);
  visitor("burstCount", burstCount);
  visitor("emissionRate", emissionRate);
  visitor("lifetime", lifetime);
  visitor("startSpeedMin", startSpeedMin);
  visitor("startSpeedMax", startSpeedMax);
  visitor("direction", direction);
  visitor("spread", spread);
  visitor("gravity", gravity);
  visitor("startSize", startSize);
  visitor("startColor", startColor);
  visitor("endColor", endColor);
  visitor("sprite", sprite);
  visitor("maxParticles", maxParticles);
  visitor("useGround", useGround);
  visitor("groundY", groundY);
  visitor("groundDrop", groundDrop);
  visitor("dieOnGround", dieOnGround);
  visitor("sortingLayerName", sortingLayerName);
  visitor("sortingOrder", sortingOrder);
}

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  // A pooled effect starts over each time it is reused.
  if (playOnAwake) {
    // Emptying the pool first leaves all of it free for the burst in Play.
    Clear();
    Play();
  }
}

void ParticleEmitter::LateUpdate() { Simulate(Engine::Current().clock().deltaTime()); }

}  // namespace engine
