#pragma once
// BrowserArt: the baked sprite sheets as the page decodes them (the browser reads PNG; the
// game gets straight RGBA8 pixels). The page knows every sheet's size from its art list at
// once, but decodes the sheets while the game already runs: a sheet asked for before its
// pixels are there starts clear and is filled in, under the same texture id, when they
// arrive (ArtArrived).
#include <string>

#include "platform/render/texture_bank.h"

namespace evacapp {

engine::ImageSource BrowserArt();

/// The page has decoded the named sheet: fills it into the bank if the game already has it.
void ArtArrived(engine::TextureBank& textures, const std::string& name);

}  // namespace evacapp
