/*
 * Registers the small front-end components under their content names, adding operations only for
 * those that are called by name. Such calls are matched by string, so a name here has to agree
 * with the one its caller uses.
 */
#include "frontend/small_components.h"

#include "frontend/anim_disable_auto.h"
#include "frontend/auto_destroy.h"
#include "frontend/auto_disable_particle_system_helper.h"
#include "frontend/bezier_collider_2d.h"
#include "frontend/fps_display.h"
#include "frontend/helper_swipe.h"
#include "frontend/increase_game_speed.h"
#include "frontend/rotate_around.h"
#include "frontend/shell_particle_sound.h"
#include "frontend/sorting_order_layer.h"
#include "frontend/sound_on_enable.h"
#include "platform/content/component_registry.h"
#include "platform/render/particle_emitter.h"

namespace evacgame {

void RegisterSmallComponents(engine::ComponentRegistry& registry) {
  registry.Register<IncreaseGameSpeed>("IncreaseGameSpeed")
      .Method("ChangeSpeed", &IncreaseGameSpeed::ChangeSpeed)
      .Method("ShowHelperIfUnused", &IncreaseGameSpeed::ShowHelperIfUnused);
  registry.Register<Helper_Swipe>("Helper_Swipe")
      .Method("DontShowAgain", &Helper_Swipe::DontShowAgain)
      .Method("CheckCameraIdle", &Helper_Swipe::CheckCameraIdle);
  registry.Register<FPSDisplay>("FPSDisplay");
  // SortingOrderLayer passes this same string to InvokeRepeating and CancelInvoke, so all three
  // have to change together.
  registry.Register<SortingOrderLayer>("SortingOrderLayer").Method("ApplyOrder", &SortingOrderLayer::ApplyOrder);
  registry.Register<AnimDisableAuto>("AnimDisableAuto").Method("Disable", &AnimDisableAuto::Disable);
  registry.Register<AutoDestroy>("AutoDestroy").Method("Init", &AutoDestroy::Init);
  registry.Register<AutoDisableParticleSystemHelper>("AutoDisableParticleSystemHelper");
  // The stop and resume callbacks are virtual overrides from IListener and need no names here.
  registry.Register<RotateAround>("RotateAround");
  // The operation's name comes from the emitter's own constant, so both sides keep the same
  // spelling.
  registry.Register<ShellParticleSound>("ShellParticleSound")
      .Method(engine::ParticleEmitter::kGroundOperation, &ShellParticleSound::OnParticleGround);
  registry.Register<BezierCollider2D>("BezierCollider2D");
  registry.Register<SoundOnEnable>("SoundOnEnable");
}

}  // namespace evacgame
