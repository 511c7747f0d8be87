/*
 * Fills fields from a JSON object, with the component's own Fields method deciding what is visited
 * and when. The stack holds one frame per open record, list or element, and Lookup works against
 * the top frame, so a nested value finds its node and error path without knowing its depth. A
 * value that does not fit is reported through the shared ContentErrors. A Begin call that returns
 * true needs its matching End, and Finish comes after the visits, since it reports root keys that
 * were never looked up.
 */
#include "platform/content/json_field_reader.h"

#include <cmath>
#include <limits>

#include "platform/content/asset_ref.h"
#include "platform/content/content_errors.h"
#include "platform/object/ref.h"

namespace engine {

using nlohmann::json;

JsonFieldReader::JsonFieldReader(const json& fields, std::string path, ContentErrors& errors, Resources& resources,
                                 RefResolver resolver)
    : errors_(errors), resources_(resources), resolver_(std::move(resolver)) {
  // Frames hold pointers into the JSON, so fields must outlive the reader and stay unchanged while
  // it works.
  stack_.push_back({&fields, std::move(path), {}});
}

void JsonFieldReader::Finish() {
  if (!stack_.empty()) ReportUnknown(stack_.front());
}

// Compares the keys present with the names Lookup recorded in seen, so running it before the
// visits would report every key.
void JsonFieldReader::ReportUnknown(const Frame& frame) {
  if (!frame.node->is_object()) return;
  for (const auto& [key, value] : frame.node->items()) {
    if (!frame.seen.contains(key)) errors_.Report(frame.path + "." + key, "unknown field");
  }
}

// A null name means the current list element, whose frame already points at the value itself. A
// named lookup is marked as seen and gets its path even when the key is absent: "speed" in a frame
// at "$.fields" gives "$.fields.speed".
const json* JsonFieldReader::Lookup(const char* name, std::string& path) {
  Frame& top = stack_.back();
  if (!name) {
    path = top.path;
    return top.node;
  }
  top.seen.insert(name);
  path = top.path + "." + name;
  if (!top.node->is_object()) return nullptr;
  auto it = top.node->find(name);
  return it == top.node->end() ? nullptr : &*it;
}

void JsonFieldReader::Visit(const char* name, bool& value) {
  std::string path;
  const json* node = Lookup(name, path);
  if (!node) return;
  if (!node->is_boolean()) return errors_.Report(path, "expected true or false");
  value = node->get<bool>();
}

void JsonFieldReader::Visit(const char* name, int& value) {
  std::string path;
  const json* node = Lookup(name, path);
  if (!node) return;
  // The 0.5 keeps get away from a value that is not a number. 3 and 3.0 both pass the floor test,
  // while 3.5 fails it.
  double number = node->is_number() ? node->get<double>() : 0.5;
  if (!node->is_number() || std::floor(number) != number) return errors_.Report(path, "expected a whole number");
  // Compared while still a double, because converting a value outside int's range, such as 1e10,
  // is undefined behavior.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    return errors_.Report(path, "number out of range");
  }
  value = static_cast<int>(number);
}

template <class Real>
void JsonFieldReader::ReadReal(const char* name, Real& value) {
  std::string path;
  const json* node = Lookup(name, path);
  if (!node) return;
  if (!node->is_number()) return errors_.Report(path, "expected a number");
  double number = node->get<double>();
  // Tested in the field's own type: 1e39 is finite as a double but not as a float, so only a float
  // field refuses it.
  if (!std::isfinite(static_cast<Real>(number))) return errors_.Report(path, "number out of range");
  value = static_cast<Real>(number);
}

void JsonFieldReader::Visit(const char* name, float& value) { ReadReal(name, value); }
void JsonFieldReader::Visit(const char* name, double& value) { ReadReal(name, value); }

void JsonFieldReader::Visit(const char* name, std::string& value) {
  std::string path;
  const json* node = Lookup(name, path);
  if (!node) return;
  if (!node->is_string()) return errors_.Report(path, "expected a string");
  value = node->get<std::string>();
}

bool JsonFieldReader::ReadNumbers(const json& node, const std::string& path, float* out, size_t min, size_t max,
                                  const char* what) {
  if (!node.is_array() || node.size() < min || node.size() > max) {
    errors_.Report(path, std::string("expected ") + what);
    return false;
  }
  // Checks every element before writing the first, so a failure leaves out untouched. The caller's
  // array must have room for max floats.
  for (size_t i = 0; i < node.size(); ++i) {
    if (!node[i].is_number() || !std::isfinite(node[i].get<float>())) {
      errors_.Report(path + "[" + std::to_string(i) + "]", "expected a number");
      return false;
    }
  }
  for (size_t i = 0; i < node.size(); ++i) out[i] = node[i].get<float>();
  return true;
}

void JsonFieldReader::Visit(const char* name, Vec2& value) {
  std::string path;
  const json* node = Lookup(name, path);
  if (!node) return;
  float v[2] = {0, 0};
  if (ReadNumbers(*node, path, v, 2, 2, "[x, y]")) value = {v[0], v[1]};
}

void JsonFieldReader::Visit(const char* name, Vec3& value) {
  std::string path;
  const json* node = Lookup(name, path);
  if (!node) return;
  // With [x, y] the z stays 0.
  float v[3] = {0, 0, 0};
  if (ReadNumbers(*node, path, v, 2, 3, "[x, y] or [x, y, z]")) value = {v[0], v[1], v[2]};
}

void JsonFieldReader::Visit(const char* name, Color& value) {
  std::string path;
  const json* node = Lookup(name, path);
  if (!node) return;
  // With [r, g, b] the alpha stays 1.
  float v[4] = {1, 1, 1, 1};
  if (ReadNumbers(*node, path, v, 3, 4, "[r, g, b] or [r, g, b, a]")) value = {v[0], v[1], v[2], v[3]};
}

void JsonFieldReader::Visit(const char* name, RefBase& value) {
  std::string path;
  const json* node = Lookup(name, path);
  if (!node) return;
  if (node->is_null()) return value.Reset();
  if (!node->is_string()) return errors_.Report(path, "expected a reference string \"#id\" or null");
  std::string token = node->get<std::string>();
  // Fallback text for when there is no resolver or the resolver leaves the message alone.
  std::string error = "dangling reference '" + token + "'";
  Object* target = resolver_ ? resolver_(token, &error) : nullptr;
  if (!target) return errors_.Report(path, error);
  if (!value.Assign(target)) errors_.Report(path, "'" + token + "' has no component of the field's type");
}

void JsonFieldReader::Visit(const char* name, AssetRefBase& value) {
  std::string path;
  const json* node = Lookup(name, path);
  if (!node) return;
  if (node->is_null() || (node->is_string() && node->get<std::string>().empty())) return value.Clear();
  if (!node->is_string()) return errors_.Report(path, "expected a resource path");
  std::string assetPath = node->get<std::string>();
  if (!value.Resolve(resources_, assetPath)) {
    value.Clear();
    errors_.Report(path, "missing resource '" + assetPath + "'");
  }
}

bool JsonFieldReader::BeginList(const char* name, size_t& count) {
  std::string path;
  const json* node = Lookup(name, path);
  if (!node) return false;
  if (!node->is_array()) {
    errors_.Report(path, "expected a list");
    return false;
  }
  // The vector is resized to this count and keeps the elements it already has. With two default
  // elements and three in the JSON, the first two start from their defaults and the third from a
  // new value.
  count = node->size();
  stack_.push_back({node, path, {}});
  return true;
}

void JsonFieldReader::BeginElement(size_t index) {
  const Frame& list = stack_.back();
  // The new frame is complete before push_back can move the stack's storage; list must not be used
  // after this.
  stack_.push_back({&(*list.node)[index], list.path + "[" + std::to_string(index) + "]", {}});
}

// No unknown-key check is needed here: a record element opens a second frame through BeginRecord,
// and EndRecord checks that one.
void JsonFieldReader::EndElement() { stack_.pop_back(); }
void JsonFieldReader::EndList() { stack_.pop_back(); }

bool JsonFieldReader::BeginRecord(const char* name) {
  std::string path;
  const json* node = Lookup(name, path);
  if (!node) return false;
  if (!node->is_object()) {
    errors_.Report(path, "expected an object");
    return false;
  }
  stack_.push_back({node, path, {}});
  return true;
}

void JsonFieldReader::EndRecord() {
  ReportUnknown(stack_.back());
  stack_.pop_back();
}

}  // namespace engine
