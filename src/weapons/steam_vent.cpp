/*
 * Drives a repeating cycle of warning, jet and rest from one coroutine. Show is the single place
 * that sets the puffing flag, the blade and the animator, so the three stay in step. Enabling
 * checks the times, finds the components and starts the cycle anew.
 */
#include "weapons/steam_vent.h"

#include <algorithm>

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace evacgame {

void SteamVent::CheckTimes() {
  if (checked) return;
  // Set before the test, so enabling the vent again does not log the error twice.
  checked = true;
  if (puffTime > 0.0f && warnTime >= 0.0f && interval >= warnTime + puffTime) return;
  engine::Log::Error("steam vent '" + gameObject()->name() + "': puffTime must be above 0 and interval at least " +
                     "warnTime + puffTime; it puffs back to back");
  puffTime = std::max(puffTime, 0.1f);
  warnTime = std::max(warnTime, 0.0f);
  interval = warnTime + puffTime;
}

void SteamVent::OnEnable() {
  CheckTimes();
  blade = GetComponent<SawBlade>();
  anim = GetComponent<engine::Animator>();
  // Keeps the blade off through startDelay, before the cycle first calls Show.
  Show(false, false);
  StartCoroutine(Cycle());
}

void SteamVent::OnDisable() { Show(false, false); }

engine::Routine SteamVent::Cycle() {
  co_await engine::Seconds(startDelay);
  while (true) {
    Show(true, false);
    co_await engine::Seconds(warnTime);
    Show(false, true);
    SoundManager::PlaySfx(puffSound);
    co_await engine::Seconds(puffTime);
    Show(false, false);
    // With the defaults the rest is 4.0 - 0.8 - 1.2 = 2.0 seconds; for corrected times it comes to
    // about zero.
    co_await engine::Seconds(interval - warnTime - puffTime);
  }
}

void SteamVent::Show(bool warning, bool jet) {
  puffing = jet;
  if (blade) blade->SetEnabled(jet);
  if (!anim) return;
  anim->SetBool("warning", warning);
  anim->SetBool("puffing", jet);
}

void SteamVent::Fields(engine::FieldVisitor& v) {
  v("interval", interval);
  v("warnTime", warnTime);
  v("puffTime", puffTime);
  v("startDelay", startDelay);
  v("puffSound", puffSound);
}

}  // namespace evacgame
