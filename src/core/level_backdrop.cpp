#include "core/level_backdrop.h"

#include <array>
#include <utility>

#include "platform/content/asset_ref.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite.h"
#include "player/back_ground_controller_x.h"

namespace evacgame {

namespace {
constexpr std::array<const char*, 3> kLayerSuffixes{"_Far", "_Mid", "_Near"};
}  // namespace

// Run at Start, not Awake: the level is placed while the scene is still coming alive, and
// the parallax controller may be further down the scene than the level loader.
void LevelBackdrop::Start() {
  if (backdrop.empty()) return;
  // A level opened in a scene without parallax layers (a test scene) has nothing to dress.
  BackGroundControllerX* parallax = engine::FindObjectOfType<BackGroundControllerX>();
  if (!parallax) return;
  const std::array<engine::SpriteRenderer*, 3> layers{parallax->Background.Get(), parallax->Midground.Get(),
                                                      parallax->Forceground.Get()};
  std::array<engine::AssetRef<engine::Sprite>, 3> sprites;
  std::string missing;
  for (size_t i = 0; i < layers.size(); ++i) {
    const std::string path = backdrop + kLayerSuffixes[i];
    if (!sprites[i].Resolve(engine::Content::Current().resources(), path)) {
      missing += (missing.empty() ? "" : ", ") + path;
    }
  }
  if (!missing.empty()) {
    engine::Log::Error(name() + ": no backdrop sprite " + missing + "; the scene's own backdrop stays");
    return;
  }
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i]) layers[i]->sprite = std::move(sprites[i]);
  }
}

void LevelBackdrop::Fields(engine::FieldVisitor& v) { v("backdrop", backdrop); }

}  // namespace evacgame
