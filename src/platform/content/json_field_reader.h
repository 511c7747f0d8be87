#pragma once
// JsonFieldReader: loads a component's (or record's) fields from JSON. A missing field
// keeps its default; a wrong value type, an unknown field, a dangling reference or a
// missing asset is reported with its JSON path and leaves the field at its default.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/field_visitor.h"

namespace engine {

class ContentErrors;
class Object;
class Resources;

class JsonFieldReader final : public FieldVisitor {
 public:
  /// Turns a reference token ("#id") into its object; nullptr with error set when dangling.
  using RefResolver = std::function<Object*(const std::string& token, std::string* error)>;

  JsonFieldReader(const nlohmann::json& fields, std::string path, ContentErrors& errors, Resources& resources,
                  RefResolver resolver);
  /// Reports the fields the content gave that the component does not have.
  void Finish();

  void Visit(const char* name, bool& value) override;
  void Visit(const char* name, int& value) override;
  void Visit(const char* name, float& value) override;
  void Visit(const char* name, double& value) override;
  void Visit(const char* name, std::string& value) override;
  void Visit(const char* name, Vec2& value) override;
  void Visit(const char* name, Vec3& value) override;
  void Visit(const char* name, Color& value) override;
  void Visit(const char* name, RefBase& value) override;
  void Visit(const char* name, AssetRefBase& value) override;
  bool BeginList(const char* name, size_t& count) override;
  void BeginElement(size_t index) override;
  void EndElement() override;
  void EndList() override;
  bool BeginRecord(const char* name) override;
  void EndRecord() override;

 private:
  struct Frame {
    const nlohmann::json* node = nullptr;
    std::string path;
    std::set<std::string, std::less<>> seen;
  };

  /// The value for a field of the current record (or the current element), or nullptr.
  const nlohmann::json* Lookup(const char* name, std::string& path);
  void ReportUnknown(const Frame& frame);
  /// A float or double field: any finite number of its type.
  template <class Real>
  void ReadReal(const char* name, Real& value);
  bool ReadNumbers(const nlohmann::json& node, const std::string& path, float* out, size_t min, size_t max,
                   const char* what);

  std::vector<Frame> stack_;
  ContentErrors& errors_;
  Resources& resources_;
  RefResolver resolver_;
};

}  // namespace engine
