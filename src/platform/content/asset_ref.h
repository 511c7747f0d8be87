#pragma once
// AssetRef<T>: a field naming an asset by resource path (a template, sprite, clip or
// animation set). The content loader resolves it through Resources when the field loads.
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class Resources;

/// Loads an asset of any kind through the Resources' loader for that type (see resources.h).
std::shared_ptr<const void> LoadAsset(Resources& resources, std::type_index type, const std::string& path);

class AssetRefBase {
 public:
  virtual ~AssetRefBase() = default;
  const std::string& path() const { return path_; }
  /// Sets the path and loads the asset; false when there is no such asset.
  virtual bool Resolve(Resources& resources, const std::string& path) = 0;
  void Clear() {
    path_.clear();
    Drop();
  }

 protected:
  virtual void Drop() = 0;
  std::string path_;
};

template <class T>
class AssetRef final : public AssetRefBase {
 public:
  AssetRef() = default;
  AssetRef(std::shared_ptr<const T> asset, std::string path) : asset_(std::move(asset)) { path_ = std::move(path); }

  const T* get() const { return asset_.get(); }
  const T* operator->() const { return asset_.get(); }
  const std::shared_ptr<const T>& shared() const { return asset_; }
  explicit operator bool() const { return asset_ != nullptr; }

  bool Resolve(Resources& resources, const std::string& path) override;

 protected:
  void Drop() override { asset_.reset(); }

 private:
  std::shared_ptr<const T> asset_;
};

template <class T>
bool AssetRef<T>::Resolve(Resources& resources, const std::string& path) {
  path_ = path;
  asset_ = std::static_pointer_cast<const T>(LoadAsset(resources, std::type_index(typeid(T)), path));
  return asset_ != nullptr;
}

}  // namespace engine
