#pragma once
// Resources: assets by resource path under the content folder. Each asset kind has a
// loader; loaded assets are cached for the life of the Resources. A missing asset loads
// as nullptr without a log line: callers report it with their own text.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"

namespace engine {

class Resources {
 public:
  explicit Resources(std::string contentDir);

  const std::string& contentDir() const { return contentDir_; }
  /// Whole file under the content folder, or nothing.
  std::optional<std::string> ReadText(const std::string& relativePath) const;
  /// Parses a JSON file under the content folder; logs one line naming it when it is bad.
  std::optional<nlohmann::json> ReadJson(const std::string& relativePath) const;
  /// The same for a file that may be absent: a missing one gives nothing without a log line.
  std::optional<nlohmann::json> ReadOptionalJson(const std::string& relativePath) const;

  template <class T>
  using Loader = std::function<std::shared_ptr<T>(Resources&, const std::string& path)>;

  template <class T>
  void RegisterLoader(Loader<T> loader) {
    loaders_[std::type_index(typeid(T))] = [loader](Resources& r, const std::string& p) -> std::shared_ptr<const void> {
      return loader(r, p);
    };
  }

  template <class T>
  std::shared_ptr<const T> Load(const std::string& path) {
    return std::static_pointer_cast<const T>(LoadErased(std::type_index(typeid(T)), path));
  }
  std::shared_ptr<const Template> LoadTemplate(const std::string& path) { return Load<Template>(path); }

 private:
  friend std::shared_ptr<const void> LoadAsset(Resources&, std::type_index, const std::string&);
  using ErasedLoader = std::function<std::shared_ptr<const void>(Resources&, const std::string&)>;
  std::shared_ptr<const void> LoadErased(std::type_index type, const std::string& path);

  std::string contentDir_;
  std::map<std::type_index, ErasedLoader> loaders_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
};

}  // namespace engine
