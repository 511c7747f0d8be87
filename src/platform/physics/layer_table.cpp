/*
 * Maps layer names to numbers and mask bits by searching a fixed array in which an empty string
 * marks an unnamed layer. SetLayerName keeps names unique, so a search has at most one match.
 * Plain lookups fail quietly, while building a mask logs unknown names.
 */
#include "platform/physics/layer_table.h"

#include "platform/log/log.h"

namespace engine {

LayerTable::LayerTable() { names_[0] = "Default"; }

bool LayerTable::SetLayerName(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("Physics: layer " + std::to_string(layer) + " is outside 0..31");
    return false;
  }
  // Clearing skips the search, so several layers can be unnamed. Giving a layer the name it
  // already has passes, since holder then equals layer.
  int holder = name.empty() ? -1 : NameToLayer(name);
  if (holder >= 0 && holder != layer) {
    Log::Error("Physics: layer name \"" + std::string(name) + "\" is already layer " +
               std::to_string(holder));
    return false;
  }
  names_[static_cast<size_t>(layer)] = std::string(name);
  return true;
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Without this check an empty name would match the first unnamed layer.
  if (name.empty()) return -1;
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string_view LayerTable::LayerToName(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return {};
  // The view points into the table, so renaming this layer can leave it dangling.
  return names_[static_cast<size_t>(layer)];
}

uint32_t LayerTable::MaskBit(std::string_view name) const {
  int layer = NameToLayer(name);
  if (layer < 0) Log::Error("Physics: no layer is named \"" + std::string(name) + "\"");
  // An unknown name arrives here as -1, for which LayerBit has to give no bits.
  return LayerBit(layer);
}

uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (std::string_view name : names) mask |= MaskBit(name);
  return mask;
}

uint32_t LayerTable::GetMask(std::span<const std::string> names) const {
  uint32_t mask = 0;
  for (const std::string& name : names) mask |= MaskBit(name);
  return mask;
}

}  // namespace engine
