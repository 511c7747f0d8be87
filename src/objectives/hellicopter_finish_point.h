#pragma once
// HellicopterFinishPoint: the helicopter that ends the level. It can be kept away (Hide)
// and brought in (Show) by a timed mission; its engine grows louder as the soldier comes
// near; a salvo of rockets covers the soldier when it comes in or is reached, at most once
// a level; the soldier's touch starts the departure: he boards, an escorted girl walks in
// after him, it flies off and the level is won.
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class HellicopterFinishPoint : public engine::Behaviour {
 public:
  /// The level's helicopter; nullptr in a scene without one.
  static HellicopterFinishPoint* Instance();
  /// The engine's volume for a soldier that far away (horizontally) from it.
  static float EngineVolume(float distance, bool soundOn);

  engine::Ref<engine::Animator> helliAnim;  ///< bool "show", trigger "flyaway"
  engine::Ref<engine::GameObject> sign;     ///< where to board, until the soldier has
  engine::AssetRef<engine::AudioClip> soundFX;
  engine::AssetRef<engine::AudioClip> soundLand;     ///< as it comes in; optional
  engine::AssetRef<engine::AudioClip> soundTakeOff;  ///< as it lifts off; optional
  bool isShowing = true;

  void Hide();
  void Show();

  bool IsWorking() const { return isWorking; }
  engine::AudioSource* EngineSound() const { return audioSource.Get(); }

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine RocketSalvo();
  engine::Routine Departure();
  bool HasLanded() const;
  engine::Routine OpenOnceLanded();
  /// Whether the soldier can board: the trigger area and the sign.
  void SetReachable(bool reachable);

  bool isWorking = false;
  bool isFireRocket = false;
  engine::Ref<engine::AudioSource> audioSource;
  engine::RoutineHandle landing;
};

}  // namespace evacgame
