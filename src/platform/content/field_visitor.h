#pragma once
// FieldVisitor: the one list of a component's content fields serves loading, defaults,
// copying and the state dump. A component writes
//
//   void Fields(FieldVisitor& v) override { v("walkSpeed", walkSpeed); v("target", target); }
//
// and each visitor (JSON reader, JSON writer) decides what visiting means.
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec2.h"
#include "platform/math/vec3.h"

namespace engine {

class RefBase;
class AssetRefBase;
class FieldVisitor;

/// A plain record (a struct of content data) lists its fields the same way.
template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) {
  t.Fields(v);
}
&&!std::is_pointer_v<T>;

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  /// name is nullptr for the current list element.
  virtual void Visit(const char* name, bool& value) = 0;
  virtual void Visit(const char* name, int& value) = 0;
  virtual void Visit(const char* name, float& value) = 0;
  virtual void Visit(const char* name, double& value) = 0;
  virtual void Visit(const char* name, std::string& value) = 0;
  virtual void Visit(const char* name, Vec2& value) = 0;
  virtual void Visit(const char* name, Vec3& value) = 0;
  virtual void Visit(const char* name, Color& value) = 0;
  virtual void Visit(const char* name, RefBase& value) = 0;
  virtual void Visit(const char* name, AssetRefBase& value) = 0;

  /// Lists: the reader sets count from the content, the writer reads it. false skips.
  virtual bool BeginList(const char* name, size_t& count) = 0;
  virtual void BeginElement(size_t index) = 0;
  virtual void EndElement() = 0;
  virtual void EndList() = 0;
  virtual bool BeginRecord(const char* name) = 0;
  virtual void EndRecord() = 0;

  template <class T>
  void operator()(const char* name, T& value) {
    if constexpr (std::is_enum_v<T>) {
      int raw = static_cast<int>(value);
      Visit(name, raw);
      value = static_cast<T>(raw);
    } else if constexpr (FieldRecord<T>) {
      if (!BeginRecord(name)) return;
      value.Fields(*this);
      EndRecord();
    } else {
      Visit(name, value);
    }
  }

  template <class T>
  void operator()(const char* name, std::vector<T>& list) {
    size_t count = list.size();
    if (!BeginList(name, count)) return;
    list.resize(count);
    for (size_t i = 0; i < count; ++i) {
      BeginElement(i);
      (*this)(nullptr, list[i]);
      EndElement();
    }
    EndList();
  }
};

}  // namespace engine
