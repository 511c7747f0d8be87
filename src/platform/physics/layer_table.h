#pragma once
// The 32 named layers that shapes sit on and that query masks pick. Layer 0 is "Default";
// the content names the others ("Player", "Enemy", "Ground", ...).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/physics/physics_types.h"

namespace engine {

class LayerTable {
 public:
  LayerTable();

  /// Names a layer; an empty name clears it. A layer outside 0..31, or a name another layer
  /// already has, logs an error and changes nothing.
  bool SetLayerName(int layer, std::string_view name);
  /// Layer of that name, or -1.
  int NameToLayer(std::string_view name) const;
  /// Name of the layer; empty when it has none or lies outside 0..31.
  std::string_view LayerToName(int layer) const;
  /// Mask with the bits of the named layers; an unknown name logs an error and adds nothing.
  uint32_t GetMask(std::initializer_list<std::string_view> names) const;
  uint32_t GetMask(std::span<const std::string> names) const;

 private:
  uint32_t MaskBit(std::string_view name) const;

  std::array<std::string, kLayerCount> names_{};
};

}  // namespace engine
