#pragma once
// CollectGunItem: a gun lying in the level. Collecting it puts the gun in the soldier's
// hands with a full stock (carried from then on) and removes the pickup. The gun is named
// by a record whose gunID matches one of the catalogue; content keeps that record on the
// pickup itself.
#include "platform/audio/audio_clip.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "progress/i_can_collect.h"
#include "weapons/gun_type_id.h"

namespace evacgame {

class CollectGunItem : public engine::Behaviour, public ICanCollect {
 public:
  engine::Ref<GunTypeID> gunTypeID;  ///< the gun given
  engine::AssetRef<engine::AudioClip> soundCollect;

  void Collect() override;

  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
