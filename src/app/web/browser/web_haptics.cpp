/*
 * Forwards vibration requests to navigator.vibrate. Vibrate calls it without a test, so the
 * backend is to be used only where Present returns true.
 */
#include "app/web/browser/web_haptics.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

namespace evacapp {
namespace {

EM_JS(int, evac_haptics_present, (), { return typeof navigator.vibrate == "function" ? 1 : 0; });
EM_JS(void, evac_haptics_vibrate, (int milliseconds), { navigator.vibrate(milliseconds); });

}  // namespace

bool WebHaptics::Present() { return evac_haptics_present() != 0; }

void WebHaptics::Vibrate(int milliseconds) { evac_haptics_vibrate(milliseconds); }

}  // namespace evacapp
