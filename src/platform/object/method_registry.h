#pragma once
// MethodRegistry: operations of component types callable by name, with an optional
// argument. Delayed calls ("AllowShooting"), animation events, buttons bound in content
// and the automation interface's "call" all go through it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>

namespace engine {

class Component;
class Object;

/// Argument of a call by name: none, bool, int, float, string or an object.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Object*>;

class MethodRegistry {
 public:
  using Method = std::function<void(Component&, const MethodArg&)>;

  void Add(std::type_index type, std::string name, Method method);
  /// Gives derived every method of base it does not define itself.
  void Inherit(std::type_index derived, std::type_index base);
  const Method* Find(std::type_index type, std::string_view name) const;
  /// Calls the method on target; false (and error set) when its type has no such method.
  bool Call(Component& target, std::string_view name, const MethodArg& arg, std::string* error) const;

 private:
  // By hash: animation events and delayed calls look a type up many times a frame, and an
  // ordered map compares type names at every step down.
  std::unordered_map<std::type_index, std::map<std::string, Method, std::less<>>> methods_;
};

/// Converts a call argument to what a method takes; an unset or mismatched one reads as T{}.
/// Returns a value even for reference parameters, so a `const std::string&` binds to a
/// value that lives for the whole call.
template <class T>
std::remove_cvref_t<T> MethodArgAs(const MethodArg& arg) {
  using Plain = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<Plain, bool> || std::is_same_v<Plain, std::string>) {
    const Plain* value = std::get_if<Plain>(&arg);
    return value ? *value : Plain{};
  } else if constexpr (std::is_same_v<Plain, int> || std::is_same_v<Plain, float>) {
    if (const int* i = std::get_if<int>(&arg)) return static_cast<Plain>(*i);
    if (const float* f = std::get_if<float>(&arg)) {
      if constexpr (std::is_same_v<Plain, int>) {
        // A float from content or a script may lie outside int (or be NaN): clamp, never overflow.
        if (!(*f == *f)) return 0;
        return *f >= 2147483520.0f ? INT32_MAX : (*f <= -2147483648.0f ? INT32_MIN : static_cast<int>(*f));
      } else {
        return *f;
      }
    }
    if (const bool* b = std::get_if<bool>(&arg)) return static_cast<Plain>(*b ? 1 : 0);
    return Plain{};
  } else if constexpr (std::is_enum_v<Plain>) {
    const int* i = std::get_if<int>(&arg);
    return i ? static_cast<Plain>(*i) : Plain{};
  } else {
    static_assert(std::is_pointer_v<Plain>, "operations take bool, int, float, string, enums or objects");
    Object* const* object = std::get_if<Object*>(&arg);
    return object ? dynamic_cast<Plain>(*object) : nullptr;
  }
}

}  // namespace engine
