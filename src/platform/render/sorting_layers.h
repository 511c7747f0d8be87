#pragma once
// SortingLayers: the sorting layer names back to front. Content lists them in
// sorting_layers.json at the content root:
//
//   {"sortingLayers": ["Background", "Default", "Characters", "Effects"]}
//
// "Default" is always a layer; when the list leaves it out it goes first (furthest back).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

class SortingLayers {
 public:
  static constexpr const char* kFile = "sorting_layers.json";
  static constexpr const char* kDefault = "Default";

  /// Only "Default".
  SortingLayers();
  explicit SortingLayers(std::vector<std::string> names);
  /// The content's list; without the file, only "Default". Each bad entry logs one line
  /// naming the file and its JSON path, and is left out.
  static SortingLayers Load(const Resources& resources);

  /// Place of the layer back to front, or -1 for a name not in the list.
  int IndexOf(std::string_view name) const;
  int DefaultIndex() const { return IndexOf(kDefault); }
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
