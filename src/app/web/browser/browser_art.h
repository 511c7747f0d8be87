#pragma once
// BrowserArt: the baked sprite sheets as the page decoded them before the game started
// (the browser reads PNG; the game gets straight RGBA8 pixels).
#include "platform/render/texture_bank.h"

namespace evacapp {

engine::ImageSource BrowserArt();

}  // namespace evacapp
