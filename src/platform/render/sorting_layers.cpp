/*
 * Builds the ordered list of layer names from an optional JSON file and finds a name's place in
 * it, which serves as its drawing rank. Both constructors make sure Default is present, so a
 * missing file or an empty list still gives one usable layer.
 */
#include "platform/render/sorting_layers.h"

#include <algorithm>

#include "platform/content/content_errors.h"
#include "platform/content/resources.h"

namespace engine {

SortingLayers::SortingLayers() : names_{kDefault} {}

SortingLayers::SortingLayers(std::vector<std::string> names) : names_(std::move(names)) {
  // Without Default, the list [A, B] becomes [Default, A, B], which puts unlisted Default behind
  // the rest and shifts their indices by one.
  if (IndexOf(kDefault) < 0) names_.insert(names_.begin(), kDefault);
}

SortingLayers SortingLayers::Load(const Resources& resources) {
  std::optional<nlohmann::json> doc = resources.ReadOptionalJson(kFile);
  if (!doc) return {};
  ContentErrors errors(kFile);
  if (!doc->is_object() || !doc->contains("sortingLayers") || !(*doc)["sortingLayers"].is_array()) {
    errors.Report("$.sortingLayers", "expected a list of sorting layer names");
    return {};
  }
  for (const auto& [key, value] : doc->items()) {
    if (key != "sortingLayers") errors.Report("$." + key, "unknown key");
  }
  std::vector<std::string> names;
  const nlohmann::json& list = (*doc)["sortingLayers"];
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string path = "$.sortingLayers[" + std::to_string(i) + "]";
    // The type test must come first, as reading a non-string as a string throws. Entries that fail
    // are reported and not added.
    if (!list[i].is_string() || list[i].get<std::string>().empty()) {
      errors.Report(path, "expected a layer name");
    } else if (std::find(names.begin(), names.end(), list[i].get<std::string>()) != names.end()) {
      errors.Report(path, "layer '" + list[i].get<std::string>() + "' is listed twice");
    } else {
      names.push_back(list[i].get<std::string>());
    }
  }
  return SortingLayers(std::move(names));
}

int SortingLayers::IndexOf(std::string_view name) const {
  auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

}  // namespace engine
