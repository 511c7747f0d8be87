/*
 * Builds a sheet's sprites from JSON and gives them all one texture id. LoadSheet reads the header
 * first, because the image it names sets the bounds the frames are checked against; slices come
 * after frames because they refer to them. The texture id is filled in last, once the real image
 * or a checker big enough for the frames is settled. LoadSprite goes back through Resources to the
 * sheet and picks one frame out of it. Between sheets, placeholders_ remembers which bank textures
 * are checkers, so sheets naming the same absent image share one.
 */
#include "platform/render/sprite_sheet_loader.h"

#include <algorithm>
#include <cmath>

#include "platform/content/content_errors.h"
#include "platform/content/resources.h"
#include "platform/log/log.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int kCheckerCell = 8;

// Once this holds, callers index the list and convert to float without further checks. The size is
// compared before the elements are looked at.
bool IsNumberList(const json& node, size_t count) {
  return node.is_array() && node.size() == count &&
         std::all_of(node.begin(), node.end(), [](const json& n) { return n.is_number(); });
}

// An unknown key is only reported; the rest of the node is still read.
void ReportUnknownKeys(const json& node, std::initializer_list<std::string_view> known, const std::string& path,
                       ContentErrors& errors) {
  for (const auto& [key, value] : node.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) errors.Report(path + "." + key, "unknown key");
  }
}

void ReadHeader(const json& doc, SpriteSheet& sheet, ContentErrors& errors) {
  ReportUnknownKeys(doc, {"image", "pixelsPerUnit", "frames", "points", "slices"}, "$", errors);
  auto image = doc.find("image");
  // An empty name counts as none: sheet.image stays empty, and LoadSheet then keys the checker by
  // the file instead.
  if (image != doc.end() && image->is_string() && !image->get<std::string>().empty()) {
    sheet.image = image->get<std::string>();
  } else {
    errors.Report("$.image", "expected the name of an image");
  }
  auto ppu = doc.find("pixelsPerUnit");
  if (ppu == doc.end()) return;
  // Sprite::worldSize() divides by this, so zero must not get in. A bad value leaves the default:
  // at 100, a frame 64 texels wide measures 0.64 units.
  if (ppu->is_number() && ppu->get<float>() > 0.0f) {
    sheet.pixelsPerUnit = ppu->get<float>();
  } else {
    errors.Report("$.pixelsPerUnit", "expected a number above 0");
  }
}

// Named points in world units from the pivot ("Muzzle_Rifle": [0.82, 1.05]).
void ReadPoints(const json& doc, SpriteSheet& sheet, ContentErrors& errors) {
  auto points = doc.find("points");
  if (points == doc.end()) return;
  if (!points->is_object()) return errors.Report("$.points", "expected an object of named [x, y] points");
  for (const auto& [name, node] : points->items()) {
    if (!IsNumberList(node, 2)) {
      errors.Report("$.points." + name, "expected [x, y]");
      continue;
    }
    sheet.points[name] = {node[0].get<float>(), node[1].get<float>()};
  }
}

// Borders kept when a frame is stretched: [left, top, right, bottom] in texels.
void ReadSlices(const json& doc, SpriteSheet& sheet, ContentErrors& errors) {
  auto slices = doc.find("slices");
  if (slices == doc.end()) return;
  if (!slices->is_object()) return errors.Report("$.slices", "expected an object of frame borders");
  for (const auto& [name, node] : slices->items()) {
    // Looks among the frames that were kept, so a slice for a frame rejected earlier is reported
    // as having no frame.
    auto frame = sheet.frames.find(name);
    // The list check has to come first: get<float>() throws on an element that is not a number.
    const bool fits = IsNumberList(node, 4) &&
                      std::all_of(node.begin(), node.end(), [](const json& n) { return n.get<float>() >= 0.0f; });
    if (!fits || frame == sheet.frames.end()) {
      errors.Report("$.slices." + name,
                    frame == sheet.frames.end() ? "no frame of that name" : "expected [left, top, right, bottom]");
      continue;
    }
    sheet.slices[name] = {node[0].get<float>(), node[1].get<float>(), node[2].get<float>(), node[3].get<float>()};
  }
}

Texture Checker(const std::string& name, int width, int height) {
  Texture texture{name, width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4), 0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Even cell sums are magenta: texel (8, 0) is in cell 1 + 0 and black, texel (8, 8) in cell
      // 1 + 1 and magenta.
      const bool magenta = ((x / kCheckerCell) + (y / kCheckerCell)) % 2 == 0;
      std::uint8_t* texel = &texture.pixels[(static_cast<size_t>(y) * width + x) * 4];
      texel[0] = magenta ? 255 : 0;
      texel[1] = 0;
      texel[2] = magenta ? 255 : 0;
      texel[3] = 255;
    }
  }
  return texture;
}

}  // namespace

void SpriteSheetLoader::Install(Resources& resources, TextureBank& textures) {
  // The lambda shares ownership, so the loader and its placeholders_ live on after Install
  // returns, for as long as the lambda is kept.
  auto loader = std::make_shared<SpriteSheetLoader>(textures);
  resources.RegisterLoader<SpriteSheet>(
      [loader](Resources& r, const std::string& path) { return loader->LoadSheet(r, path); });
  resources.RegisterLoader<Sprite>([](Resources& r, const std::string& path) { return LoadSprite(r, path); });
}

std::shared_ptr<SpriteSheet> SpriteSheetLoader::LoadSheet(Resources& resources, const std::string& path) {
  const std::string file = "resources/" + path + ".sheet.json";
  std::optional<json> doc = resources.ReadOptionalJson(file);
  if (!doc) return nullptr;
  ContentErrors errors(file);
  if (!doc->is_object()) {
    errors.Report("$", "expected a sprite sheet object");
    return nullptr;
  }
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->path = path;
  ReadHeader(*doc, *sheet, errors);
  // Points into the bank's vector, which a Put may reallocate; nothing between here and the last
  // use of image adds a texture.
  const Texture* image = sheet->image.empty() ? nullptr : RealImage(sheet->image);
  // Starts at 1x1, so a sheet with no usable frame still gets a checker with a texel in it.
  Extent extent;
  auto frames = doc->find("frames");
  if (frames != doc->end() && frames->is_object()) {
    extent = ReadFrames(*frames, *sheet, image, errors);
  } else {
    errors.Report("$.frames", "expected an object of named frames");
  }
  ReadPoints(*doc, *sheet, errors);
  ReadSlices(*doc, *sheet, errors);
  if (image) {
    sheet->texture = textures_.Find(image->name);
  } else {
    // A sheet without an image name already has its error line; only a named image that
    // cannot be found gets the warning.
    if (!sheet->image.empty() && !IsPlaceholder(sheet->image)) {
      // Comes before Placeholder() records the name; a second sheet with the same missing image
      // then finds it recorded and logs nothing.
      Log::Warning("render: image '" + sheet->image + "' of " + file + " is missing; showing a placeholder");
    }
    sheet->texture = Placeholder(sheet->image.empty() ? file : sheet->image, extent);
  }
  for (auto& [name, sprite] : sheet->frames) sprite->texture = sheet->texture;
  return sheet;
}

std::shared_ptr<Sprite> SpriteSheetLoader::LoadSprite(Resources& resources, const std::string& path) {
  // Splits at the last slash: "Sprites/Soldier/Idle_0" gives sheet "Sprites/Soldier" and frame
  // "Idle_0". A path with either side empty names no sprite.
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) return nullptr;
  std::shared_ptr<const SpriteSheet> sheet = resources.Load<SpriteSheet>(path.substr(0, slash));
  if (!sheet) return nullptr;
  auto frame = sheet->frames.find(std::string_view(path).substr(slash + 1));
  // Hands out the sheet's own sprite object, not a copy.
  return frame == sheet->frames.end() ? nullptr : frame->second;
}

const Texture* SpriteSheetLoader::RealImage(const std::string& name) {
  // Acquire() would find the checker under this name and return it as if it were the image, so
  // checkers are ruled out first.
  if (IsPlaceholder(name)) return nullptr;
  return textures_.Get(textures_.Acquire(name));
}

// Put() raises the version when it replaces a texture: a checker recorded at version 0 stops
// matching once the real image takes its slot as version 1.
bool SpriteSheetLoader::IsPlaceholder(const std::string& name) const {
  auto placed = placeholders_.find(name);
  if (placed == placeholders_.end()) return false;
  const Texture* texture = textures_.Get(textures_.Find(name));
  return texture && texture->version == placed->second;
}

SpriteSheetLoader::Extent SpriteSheetLoader::ReadFrames(const json& frames, SpriteSheet& sheet, const Texture* image,
                                                        ContentErrors& errors) {
  // Without an image the frames alone size the checker, so this limit also caps its memory, at
  // 4096 * 4096 * 4 bytes (64 MiB).
  const Extent limit = image ? Extent{image->width, image->height} : Extent{kMaxImageSide, kMaxImageSide};
  Extent extent;
  for (const auto& [name, node] : frames.items()) {
    auto sprite = std::make_shared<Sprite>();
    if (!ReadFrame(node, "$.frames." + name, limit, *sprite, errors)) continue;
    sprite->name = sheet.path + "/" + name;
    sprite->pixelsPerUnit = sheet.pixelsPerUnit;
    // Rounded up to cover fractional rects: x 10.5 with width 20 ends at 30.5 and needs 31 texels.
    extent.width = std::max(extent.width, static_cast<int>(std::ceil(sprite->rect.x + sprite->rect.width)));
    extent.height = std::max(extent.height, static_cast<int>(std::ceil(sprite->rect.y + sprite->rect.height)));
    sheet.frames.emplace(name, std::move(sprite));
  }
  return extent;
}

bool SpriteSheetLoader::ReadFrame(const json& node, const std::string& path, const Extent& limit, Sprite& sprite,
                                  ContentErrors& errors) {
  if (!node.is_object()) {
    errors.Report(path, "expected a frame object");
    return false;
  }
  ReportUnknownKeys(node, {"rect", "pivot"}, path, errors);
  auto rect = node.find("rect");
  if (rect == node.end() || !IsNumberList(*rect, 4)) {
    errors.Report(path + ".rect", "expected [x, y, width, height]");
    return false;
  }
  sprite.rect = {(*rect)[0].get<float>(), (*rect)[1].get<float>(), (*rect)[2].get<float>(), (*rect)[3].get<float>()};
  const Rect& r = sprite.rect;
  // A frame may end exactly on the edge: in a 128 texel wide image, x 64 with width 64 fits and
  // width 65 does not.
  if (r.x < 0.0f || r.y < 0.0f || r.width <= 0.0f || r.height <= 0.0f ||
      r.x + r.width > static_cast<float>(limit.width) || r.y + r.height > static_cast<float>(limit.height)) {
    errors.Report(path + ".rect", "rect " + rect->dump() + " is empty or outside the image (" +
                                      std::to_string(limit.width) + "x" + std::to_string(limit.height) + " texels)");
    return false;
  }
  auto pivot = node.find("pivot");
  if (pivot == node.end()) return true;
  if (IsNumberList(*pivot, 2)) {
    sprite.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
  } else {
    // Unlike a bad rect, a bad pivot does not cost the frame; it keeps the default centre pivot.
    errors.Report(path + ".pivot", "expected [x, y]");
  }
  return true;
}

int SpriteSheetLoader::Placeholder(const std::string& name, Extent extent) {
  if (IsPlaceholder(name)) {
    const int id = textures_.Find(name);
    const Texture& existing = *textures_.Get(id);
    if (existing.width >= extent.width && existing.height >= extent.height) return id;
    // Grows each side separately so frames of earlier sheets stay covered: a 64x96 checker asked
    // for 128x32 becomes 128x96. Put() keeps the id, so sprites already holding it remain valid.
    extent = {std::max(extent.width, existing.width), std::max(extent.height, existing.height)};
  }
  const int id = textures_.Put(Checker(name, extent.width, extent.height));
  // Must follow every Put of a checker, since growing one raises its version and a stale record
  // would make it pass for the real image.
  placeholders_[name] = textures_.Get(id)->version;
  return id;
}

}  // namespace engine
