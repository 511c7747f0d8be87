#pragma once
// JsonFieldWriter: writes reflected fields as JSON, for the state dump and for copying a
// live object. References are written by a namer the caller chooses.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/field_visitor.h"

namespace engine {

class Object;

class JsonFieldWriter final : public FieldVisitor {
 public:
  /// The JSON written for a reference to target (never called with nullptr).
  using RefNamer = std::function<nlohmann::json(Object* target)>;

  explicit JsonFieldWriter(RefNamer namer);
  nlohmann::json Take() { return std::move(stack_.front()); }

  void Visit(const char* name, bool& value) override { Put(name, value); }
  void Visit(const char* name, int& value) override { Put(name, value); }
  void Visit(const char* name, float& value) override { Put(name, value); }
  void Visit(const char* name, double& value) override { Put(name, value); }
  void Visit(const char* name, std::string& value) override { Put(name, value); }
  void Visit(const char* name, Vec2& value) override { Put(name, nlohmann::json::array({value.x, value.y})); }
  void Visit(const char* name, Vec3& value) override { Put(name, nlohmann::json::array({value.x, value.y, value.z})); }
  void Visit(const char* name, Color& value) override {
    Put(name, nlohmann::json::array({value.r, value.g, value.b, value.a}));
  }
  void Visit(const char* name, RefBase& value) override;
  void Visit(const char* name, AssetRefBase& value) override;
  bool BeginList(const char* name, size_t& count) override;
  void BeginElement(size_t /*index*/) override {}
  void EndElement() override {}
  void EndList() override { Pop(); }
  bool BeginRecord(const char* name) override;
  void EndRecord() override { Pop(); }

 private:
  void Put(const char* name, nlohmann::json value);
  void Pop();

  std::vector<nlohmann::json> stack_;
  std::vector<std::string> names_;
  RefNamer namer_;
};

}  // namespace engine
