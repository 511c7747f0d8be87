#pragma once
// ComponentRegistry: component types by the names content uses, with their factories, and
// the builder that registers a type's operations callable by name.
//
//   registry.Register<MenuManager>("MenuManager").Method("Pause", &MenuManager::Pause);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/object/behaviour.h"
#include "platform/object/component.h"
#include "platform/object/method_registry.h"

namespace engine {

class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> make;
  };

  template <class T>
  class TypeBuilder {
   public:
    TypeBuilder(MethodRegistry& methods) : methods_(methods) {}  // NOLINT
    TypeBuilder& Method(std::string name, void (T::*method)()) {
      methods_.Add(typeid(T), std::move(name),
                   [method](Component& c, const MethodArg&) { (static_cast<T&>(c).*method)(); });
      return *this;
    }
    template <class A>
    TypeBuilder& Method(std::string name, void (T::*method)(A)) {
      methods_.Add(typeid(T), std::move(name),
                   [method](Component& c, const MethodArg& arg) { (static_cast<T&>(c).*method)(MethodArgAs<A>(arg)); });
      return *this;
    }
    /// Takes over the operations registered for a base type.
    template <class B>
    TypeBuilder& Base() {
      static_assert(std::is_base_of_v<B, T>);
      methods_.Inherit(typeid(T), typeid(B));
      return *this;
    }

   private:
    MethodRegistry& methods_;
  };

  /// Knows the name of every object's Transform, which content never creates.
  explicit ComponentRegistry(MethodRegistry& methods);

  template <class T>
  TypeBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    Add({name, std::type_index(typeid(T)), [] { return Behaviour::Make<T>(); }});
    return TypeBuilder<T>(methods_);
  }

  const Entry* Find(std::string_view name) const;
  /// The content name of a component's type, or its class name (without namespaces) when it
  /// was never registered.
  std::string NameOf(const Component& component) const;

 private:
  void Add(Entry entry);

  MethodRegistry& methods_;
  std::map<std::string, Entry, std::less<>> byName_;
  std::map<std::type_index, std::string> names_;
};

}  // namespace engine
