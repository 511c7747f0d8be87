#pragma once
// SpriteSheet: the named frames cut from one image, loaded from resources/PATH.sheet.json:
//
//   {"image": "Soldier", "pixelsPerUnit": 100,
//    "frames": {"Idle_0": {"rect": [0, 0, 64, 96], "pivot": [0.5, 0]}, ...}}
//
// rect is [x, y, width, height] in texels of the image, measured from its top-left corner;
// pivot (default [0.5, 0.5]) is a fraction of the rect from its bottom-left corner;
// pixelsPerUnit defaults to 100. The sprite "PATH/FRAME" is frame FRAME of the sheet at
// PATH ("Sprites/Soldier/Idle_0"). Optional: "points" names spots of the drawing in world
// units from the pivot ({"Muzzle_Rifle": [0.82, 1.05]}), "slices" gives frames the borders
// a stretched panel keeps ({"Panel": [left, top, right, bottom]} in texels).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/render/sprite.h"

namespace engine {

struct SpriteSheet {
  std::string path;  ///< resource path, "Sprites/Soldier"
  std::string image;
  int texture = -1;  ///< TextureBank id of the image, or of its placeholder
  float pixelsPerUnit = 100.0f;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> frames;
  std::map<std::string, Vec2, std::less<>> points;
  std::map<std::string, SpriteBorder, std::less<>> slices;
};

}  // namespace engine
