/*
 * Decides when a behaviour's hooks run and forwards its sequences and delayed calls to the current
 * engine. Changes of the enabled flag and of the object's active state both end in Refresh, which
 * compares the wanted state with live_ and calls OnEnable or OnDisable only on a difference.
 */
#include "platform/object/behaviour.h"

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

void Behaviour::OnActiveChanged() {
  if (!gameObject()->activeInHierarchy()) {
    // Sequences stop before Refresh calls OnDisable. SetEnabled does not pass through here, so
    // they outlast a mere disable.
    Engine::Current().routines().StopAll(this);
  }
  Refresh();
}

void Behaviour::Refresh() {
  GameObject* owner = gameObject();
  if (IsDestroying() || !owner->isLive()) return;
  bool active = owner->activeInHierarchy();
  if (active && !awoken_) {
    // Set before the call, so a Refresh caused from within Awake does not run Awake again.
    awoken_ = true;
    Awake();
    active = owner->activeInHierarchy();  // Awake may have switched its object off
  }
  // Read after Awake, so a behaviour that disables itself there gets no OnEnable.
  bool live = active && enabled_ && !IsDestroying();
  if (live == live_) return;
  // Stored before the hook runs, so a SetEnabled call inside OnEnable or OnDisable compares
  // against the new state.
  live_ = live;
  if (live_) {
    // startQueued_ keeps a behaviour toggled before its Start from being queued twice.
    if (!started_ && !startQueued_ && UsesFrameHooks()) {
      startQueued_ = true;
      World::Current().QueueStart(this);
    }
    OnEnable();
  } else {
    OnDisable();
  }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  if (!gameObject()->activeInHierarchy()) {
    Log::Warning("StartCoroutine: " + name() + " is inactive; the sequence was not started");
    return {};
  }
  return Engine::Current().routines().Start(Id(), std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { Engine::Current().routines().Stop(handle); }
void Behaviour::StopAllCoroutines() { Engine::Current().routines().StopAll(this); }

void Behaviour::Invoke(std::string_view method, float delay) {
  Engine::Current().invoker().Invoke(Id(), method, delay);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
  Engine::Current().invoker().Invoke(Id(), method, delay, repeatRate);
}

void Behaviour::CancelInvoke(std::string_view method) { Engine::Current().invoker().Cancel(Id(), method); }
void Behaviour::CancelInvoke() { Engine::Current().invoker().CancelAll(Id()); }
bool Behaviour::IsInvoking(std::string_view method) const {
  return Engine::Current().invoker().IsInvoking(Id(), method);
}
bool Behaviour::IsInvoking() const { return Engine::Current().invoker().IsInvoking(Id()); }

}  // namespace engine
