#pragma once
// The engine's key for an SDL scancode (the key's place on the keyboard, so WASD stays
// WASD on any layout).
#include <SDL_scancode.h>

#include "platform/input/key_code.h"

namespace engine {

/// KeyCode::None for keys the game has no name for.
KeyCode KeyFromScancode(SDL_Scancode scancode);

}  // namespace engine
