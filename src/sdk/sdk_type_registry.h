#pragma once
// SdkTypeRegistry: the platform implementations the program offers, by full type name
// ("Tarn.PellSdkInstance"). A bridge registers its factory once at start-up; the facade
// creates its implementation from here by name.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarn {

/// Root of every implementation made by name; the facade casts it to its family's composite.
class ISdkInstance {
 public:
  virtual ~ISdkInstance() = default;
};

/// The one error the platform layer raises: an implementation could not be made by name.
class SdkCreationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SdkTypeRegistry {
 public:
  /// Makes an implementation; isEnable is the platform layer's switch at creation.
  using Factory = std::function<std::unique_ptr<ISdkInstance>(bool isEnable)>;

  static SdkTypeRegistry& Global();

  /// Adds the type, replacing an earlier factory of the same name.
  void Register(std::string fullName, Factory factory);
  void Unregister(std::string_view fullName);
  /// The factory of that name, or an empty one.
  Factory Find(std::string_view fullName) const;
  /// A new instance of the named type, or nullptr when the program has no such type.
  std::unique_ptr<ISdkInstance> Create(std::string_view fullName, bool isEnable) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace Tarn
