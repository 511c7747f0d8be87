/*
 * A one-shot latch: OnEnable arms it, and the first landing plays the sound and disarms it.
 */
#include "frontend/shell_particle_sound.h"

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"

namespace evacgame {

void ShellParticleSound::OnEnable() { allowPlaySound = true; }

void ShellParticleSound::OnParticleGround() {
  if (!allowPlaySound) return;
  // Silent while sound is off, yet the latch is spent.
  SoundManager::PlaySfx(shellSound, shellSoundVolume);
  allowPlaySound = false;
}

void ShellParticleSound::Fields(engine::FieldVisitor& v) {
  v("shellSound", shellSound);
  v("shellSoundVolume", shellSoundVolume);
}

}  // namespace evacgame
