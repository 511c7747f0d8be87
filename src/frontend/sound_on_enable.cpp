/*
 * Plays one sound from a content-filled list, at the component's own volume, on each enabling, and
 * keeps no state between them.
 */
#include "frontend/sound_on_enable.h"

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"

namespace evacgame {

void SoundOnEnable::OnEnable() { SoundManager::PlaySfx(sounds, volume); }

void SoundOnEnable::Fields(engine::FieldVisitor& v) {
  v("sounds", sounds);
  v("volume", volume);
}

}  // namespace evacgame
