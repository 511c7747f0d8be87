/*
 * Keeps one process-wide backend pointer and forwards vibrations to it, dropping them when it is
 * null or the duration isn't positive.
 */
#include "platform/host/haptics.h"

namespace engine {
namespace {

HapticsBackend* g_backend = nullptr;

}  // namespace

void Haptics::Install(HapticsBackend* backend) { g_backend = backend; }

bool Haptics::Available() { return g_backend != nullptr; }

void Haptics::Vibrate(int milliseconds) {
  if (g_backend && milliseconds > 0) g_backend->Vibrate(milliseconds);
}

}  // namespace engine
