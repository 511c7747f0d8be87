/*
 * Builds the JSON from the inside out: each open list or record is a value on stack_, and closing
 * it moves it into its parent. The object pushed at construction has no name and stays at the
 * bottom for Take.
 */
#include "platform/content/json_field_writer.h"

#include "platform/content/asset_ref.h"
#include "platform/object/ref.h"

namespace engine {

using nlohmann::json;

JsonFieldWriter::JsonFieldWriter(RefNamer namer) : namer_(std::move(namer)) { stack_.push_back(json::object()); }

void JsonFieldWriter::Put(const char* name, json value) {
  json& top = stack_.back();
  if (name) {
    top[name] = std::move(value);
  } else {
    top.push_back(std::move(value));
  }
}

void JsonFieldWriter::Visit(const char* name, RefBase& value) {
  Object* target = value.GetObject();
  Put(name, target ? namer_(target) : json(nullptr));
}

void JsonFieldWriter::Visit(const char* name, AssetRefBase& value) {
  Put(name, value.path().empty() ? json(nullptr) : json(value.path()));
}

bool JsonFieldWriter::BeginList(const char* name, size_t& /*count*/) {
  names_.push_back(name ? name : "");
  stack_.push_back(json::array());
  return true;
}

bool JsonFieldWriter::BeginRecord(const char* name) {
  names_.push_back(name ? name : "");
  stack_.push_back(json::object());
  return true;
}

// Both stacks are popped before Put, which writes to the new top, the parent. An empty stored name
// becomes null again, so the value is appended.
void JsonFieldWriter::Pop() {
  json done = std::move(stack_.back());
  stack_.pop_back();
  std::string name = std::move(names_.back());
  names_.pop_back();
  Put(name.empty() ? nullptr : name.c_str(), std::move(done));
}

}  // namespace engine
