#pragma once
// AssetRef<T>: a field naming an asset by resource path (a template, sprite, clip or
// animation set). The content loader resolves it through Resources when the field loads.
#include <memory>
#include <string>

namespace engine {

class Resources;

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

}  // namespace engine
