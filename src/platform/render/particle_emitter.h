#pragma once
// ParticleEmitter: a simple world-space particle effect. Particles leave the object's
// position in a cone around `direction` (turned with the object, so a yaw of 180 sends
// them the other way), fall by `gravity`, fade from startColor to endColor over their
// lifetime and are drawn as squares of startSize world units: the sprite when one is set,
// else plain colour. Each is drawn at the emitter's sorting layer and order.
//
// Emission: Play() emits burstCount at once and then emissionRate per second until Stop();
// Emit(n) adds n at any time. Particles live in a pool of maxParticles made on first use;
// past that, new ones are dropped, and nothing is allocated per frame once warm.
//
// Ground: with useGround, a particle reaching its ground stops there (or dies with
// dieOnGround). The ground is y = groundY, or, with groundDrop above 0, groundDrop below the
// height the particle left from: a shell thrown from a gun lands at the feet of whoever
// fired it, wherever they stand in the band. Each hit calls onGroundHit and the operation "OnParticleGround" of every
// active, enabled behaviour on the object whose type registers it (with the emitter as its
// argument; lastGroundHit() tells where).
//
// Randomness comes from the engine's seeded stream, so a run replays from its seed. The
// simulation runs in LateUpdate, on game time.
#include <functional>
#include <span>
#include <vector>

#include "platform/content/asset_ref.h"
#include "platform/math/color.h"
#include "platform/math/vec2.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

class ParticleEmitter final : public Renderer {
 public:
  static constexpr const char* kGroundOperation = "OnParticleGround";
  static constexpr int kMaxPoolSize = 10000;

  struct Particle {
    Vec2 position;         ///< world units
    Vec2 velocity;         ///< world units per second
    float groundY = 0.0f;  ///< world y where it lands
    float age = 0.0f;
    bool grounded = false;
  };

  bool playOnAwake = true;
  int burstCount = 0;
  float emissionRate = 0.0f;   ///< particles per second while playing
  float lifetime = 1.0f;       ///< seconds
  float startSpeedMin = 1.0f;  ///< world units per second
  float startSpeedMax = 1.0f;
  float direction = 90.0f;  ///< degrees in the object's frame: 0 along its right, 90 up
  float spread = 0.0f;      ///< full width of the cone, degrees
  float gravity = 0.0f;     ///< world units per second squared, downwards
  float startSize = 0.1f;   ///< world units
  Color startColor;
  Color endColor;
  AssetRef<Sprite> sprite;
  int maxParticles = 100;  ///< clamped to [0, kMaxPoolSize]
  bool useGround = false;
  float groundY = 0.0f;
  float groundDrop = 0.0f;  ///< world units below the emission height; 0 takes groundY
  bool dieOnGround = false;
  /// Called per ground hit with the point of contact.
  std::function<void(ParticleEmitter&, Vec2)> onGroundHit;

  void Play();
  /// Ends emission; particles in flight live out their lifetime.
  void Stop();
  /// Removes every particle at once.
  void Clear();
  void Emit(int count);
  /// Advances the particles and the emission by seconds of game time.
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  std::span<const Particle> particles() const { return particles_; }
  Vec2 lastGroundHit() const { return lastGroundHit_; }

  void Draw(const ViewTransform& view, DrawList& list) const override;
  void Fields(FieldVisitor& visitor) override;
  bool UsesFrameHooks() const override { return true; }
  void OnEnable() override;
  void LateUpdate() override;

 private:
  int poolSize() const;
  /// Steps one particle; false when it died.
  bool Advance(Particle& particle, float seconds);
  void NotifyGround(Vec2 point);

  std::vector<Particle> particles_;
  std::vector<Vec2> hits_;
  float emissionDebt_ = 0.0f;
  bool playing_ = false;
  Vec2 lastGroundHit_;
};

}  // namespace engine
