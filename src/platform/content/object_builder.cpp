/*
 * Turns content JSON into objects in two phases. Adding creates objects and components, registers
 * their ids and queues the component fields; Finish then reads the queued fields, when every id is
 * known, and makes the roots live. Each file's text gets a Scope with its own ids and error count,
 * so references in a template resolve inside it. Builders that overlap on one thread share a
 * Build, which carries the template chain, the object count and the messages already reported. The
 * JSON passed in must outlive Finish, because queued fields point into it.
 */
#include "platform/content/object_builder.h"

#include <algorithm>
#include <charconv>

#include "platform/content/content.h"
#include "platform/content/json_field_reader.h"
#include "platform/content/template_asset.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"

namespace engine {

using nlohmann::json;

namespace {

// A key handled by the code below must also be listed here, or it is applied and still reported as
// unknown.
const char* const kObjectKeys[] = {"id",       "name",  "tag",        "layer",    "active",  "position",
                                   "rotation", "scale", "components", "children", "template"};
const char* const kComponentKeys[] = {"type", "id", "enabled", "fields"};

template <size_t N>
void ReportUnknownKeys(const json& node, const char* const (&known)[N], const std::string& path,
                       ContentErrors& errors) {
  for (const auto& [key, value] : node.items()) {
    bool found = false;
    for (const char* k : known) found = found || key == k;
    if (!found) errors.Report(path + "." + key, "unknown key");
  }
}

// Writes out only on success, so a bad value leaves the caller's vector as it was. Two numbers
// give a z of 0.
bool ReadVec3(const json& node, const std::string& path, ContentErrors& errors, Vec3& out) {
  if (!node.is_array() || node.size() < 2 || node.size() > 3) {
    errors.Report(path, "expected [x, y] or [x, y, z]");
    return false;
  }
  float v[3] = {0, 0, 0};
  for (size_t i = 0; i < node.size(); ++i) {
    if (!node[i].is_number()) {
      errors.Report(path + "[" + std::to_string(i) + "]", "expected a number");
      return false;
    }
    v[i] = node[i].get<float>();
  }
  out = {v[0], v[1], v[2]};
  return true;
}

}  // namespace

// Set by the outermost builder on this thread and joined by the builders created while it exists.
// This makes the limits and the cycle check span nested builds.
thread_local ObjectBuilder::Build* ObjectBuilder::running_ = nullptr;

ObjectBuilder::ObjectBuilder(Content& content, std::string file, int scene) : content_(content), scene_(scene) {
  if (!running_) {
    ownBuild_ = std::make_unique<Build>();
    running_ = ownBuild_.get();
  }
  build_ = running_;
  // Remembers where this builder's part of the chain starts, so the destructor removes its own
  // entries and keeps those of an enclosing builder.
  chainBase_ = build_->chain.size();
  // Scopes are held by pointer because queued fields and callers keep their addresses while
  // scopes_ grows.
  scopes_.push_back(std::make_unique<Scope>(Scope{ContentErrors(std::move(file)), {}}));
}

// Builders sharing a Build must be destroyed before the one that owns it, since they use it here.
ObjectBuilder::~ObjectBuilder() {
  build_->chain.resize(chainBase_);
  if (ownBuild_) running_ = nullptr;
}

// Includes the scopes of nested templates. Field errors are counted only once Finish has read the
// fields, and repeats dropped by ReportOnce are not counted.
int ObjectBuilder::errorCount() const {
  int count = 0;
  for (const auto& scope : scopes_) count += scope->errors.count();
  return count;
}

GameObject* ObjectBuilder::Add(const json& node, const std::string& path, Transform* parent) {
  GameObject* root = AddObject(node, path, parent, *scopes_.front());
  if (root) roots_.push_back(root);
  return root;
}

// The chain entry stays until the destructor, not just until Add returns. A build of the same
// template started on this thread while this builder exists is therefore refused as a cycle.
GameObject* ObjectBuilder::AddTemplate(const Template& source, Transform* parent) {
  Scope& scope = *scopes_.front();
  if (!EnterTemplate(source, "$", scope.errors)) return nullptr;
  return Add(source.root, "$", parent);
}

// On success the template is on the chain and has to be taken off again, by the caller or the
// destructor. On failure the chain is unchanged.
bool ObjectBuilder::EnterTemplate(const Template& source, const std::string& path, ContentErrors& errors) {
  std::vector<const Template*>& chain = build_->chain;
  auto joined = [&chain, &source](std::vector<const Template*>::const_iterator from) {
    std::string names;
    for (auto it = from; it != chain.end(); ++it) names += (*it)->path + " -> ";
    return names + source.path;
  };
  // Templates are matched by address. With the chain X, A, B and source A, the text starts at the
  // earlier A and reads "A -> B -> A", leaving out X.
  if (auto seen = std::find(chain.begin(), chain.end(), &source); seen != chain.end()) {
    std::string cycle = joined(seen);
    ReportOnce(cycle, errors, path, "template cycle " + cycle);
    return false;
  }
  // Tested before the push, so the chain never holds more than kMaxTemplateDepth entries.
  if (chain.size() >= static_cast<size_t>(kMaxTemplateDepth)) {
    ReportOnce("template depth", errors, path,
               "templates nested more than " + std::to_string(kMaxTemplateDepth) + " deep: " + joined(chain.begin()));
    return false;
  }
  chain.push_back(&source);
  return true;
}

void ObjectBuilder::ReportOnce(const std::string& key, ContentErrors& errors, const std::string& path,
                               const std::string& message) {
  // insert reports whether the key was new. The set belongs to the shared Build, so a nested
  // builder does not repeat a message either.
  if (build_->reported.insert(key).second) errors.Report(path, message);
}

GameObject* ObjectBuilder::AddObject(const json& node, const std::string& path, Transform* parent, Scope& scope) {
  // Once the limit is reached each further object is refused here, and the shared key keeps that
  // to one error line.
  if (build_->objects >= kMaxObjects) {
    ReportOnce("objects", scope.errors, path,
               "more than " + std::to_string(kMaxObjects) + " objects in one build; the rest are left out");
    return nullptr;
  }
  if (!node.is_object()) {
    scope.errors.Report(path, "expected an object");
    return nullptr;
  }
  ReportUnknownKeys(node, kObjectKeys, path, scope.errors);
  if (node.contains("template")) return AddTemplateInstance(node, path, parent, scope);
  // json::value would throw on a name of another type; ApplyObjectKeys reports that one.
  auto named = node.find("name");
  std::string name = named != node.end() && named->is_string() ? named->get<std::string>() : "GameObject";
  // Counted after the template branch, so an instance counts once, through the template root it
  // creates, and not a second time for the node that names it.
  ++build_->objects;
  GameObject* object = World::Current().CreateObject(name, scene_);
  if (parent) object->transform()->SetParent(parent, false);
  // The name was already given to CreateObject, so false makes this call only check its type.
  ApplyObjectKeys(*object, node, path, scope, false);
  RegisterId(node, path, object, scope);
  // Operator[] on a const json needs the key to exist, hence the contains test first.
  if (node.contains("components")) AddComponents(*object, node["components"], path + ".components", scope, false);
  if (node.contains("children")) AddChildren(*object, node["children"], path + ".children", scope);
  return object;
}

GameObject* ObjectBuilder::AddTemplateInstance(const json& node, const std::string& path, Transform* parent,
                                               Scope& scope) {
  const json& ref = node["template"];
  if (!ref.is_string()) {
    scope.errors.Report(path + ".template", "expected a resource path");
    return nullptr;
  }
  std::string templatePath = ref.get<std::string>();
  std::shared_ptr<const Template> asset = content_.resources().LoadTemplate(templatePath);
  if (!asset) {
    scope.errors.Report(path + ".template", "missing resource '" + templatePath + "'");
    return nullptr;
  }
  if (!EnterTemplate(*asset, path + ".template", scope.errors)) return nullptr;
  // Queued fields point into the template's JSON, so the template is kept alive for Finish.
  heldTemplates_.push_back(asset);
  // The template's own ids live in a scope of their own, so its references stay inside it.
  scopes_.push_back(std::make_unique<Scope>(Scope{ContentErrors(asset->file), {}}));
  // Refers to the Scope itself, not to the slot in scopes_, so it stays valid when nested
  // templates add scopes.
  Scope& inner = *scopes_.back();
  // Paths start again at "$" because errors in this scope name the template's file.
  GameObject* object = AddObject(asset->root, "$", parent, inner);
  // Popped even when the object failed, and before the instance's own children are added. Those
  // children and later siblings may use the same template without forming a cycle.
  build_->chain.pop_back();
  if (!object) return nullptr;
  // Runs after the template's own keys, so the instance's values win and absent keys keep what the
  // template set.
  ApplyObjectKeys(*object, node, path, scope, true);
  // The id goes into the outer scope: the file using the template can refer to the instance, but
  // not to ids inside the template.
  RegisterId(node, path, object, scope);
  if (node.contains("components")) AddComponents(*object, node["components"], path + ".components", scope, true);
  if (node.contains("children")) AddChildren(*object, node["children"], path + ".children", scope);
  return object;
}

// A missing or invalid key leaves the current value in place, which for a template instance is the
// template's.
void ObjectBuilder::ApplyObjectKeys(GameObject& object, const json& node, const std::string& path, Scope& scope,
                                    bool fromTemplate) {
  ContentErrors& errors = scope.errors;
  if (auto it = node.find("name"); it != node.end()) {
    if (!it->is_string()) {
      errors.Report(path + ".name", "expected a string");
    } else if (fromTemplate) {
      object.SetName(it->get<std::string>());
    }
  }
  if (auto it = node.find("tag"); it != node.end()) {
    if (it->is_string())
      object.SetTag(it->get<std::string>());
    else
      errors.Report(path + ".tag", "expected a string");
  }
  if (auto it = node.find("layer"); it != node.end()) {
    // Accepts a layer name or an integer. Other types, such as 2.5 or true, become -1 and fail the
    // same range check that refuses 32.
    int layer = it->is_string() ? content_.NameToLayer(it->get<std::string>())
                                : (it->is_number_integer() ? it->get<int>() : -1);
    if (layer < 0 || layer > 31)
      errors.Report(path + ".layer", "unknown layer " + it->dump());
    else
      object.SetLayer(layer);
  }
  if (auto it = node.find("active"); it != node.end()) {
    if (it->is_boolean())
      object.SetActive(it->get<bool>());
    else
      errors.Report(path + ".active", "expected true or false");
  }
  Transform& t = *object.transform();
  Vec3 v;
  if (auto it = node.find("position"); it != node.end() && ReadVec3(*it, path + ".position", errors, v))
    t.SetLocalPosition(v);
  if (auto it = node.find("rotation"); it != node.end() && ReadVec3(*it, path + ".rotation", errors, v))
    t.SetLocalEulerAngles(v);
  if (auto it = node.find("scale"); it != node.end() && ReadVec3(*it, path + ".scale", errors, v)) {
    // ReadVec3 would leave z at 0 for a two-number scale and flatten the object, so [2, 3] becomes
    // (2, 3, 1).
    t.SetLocalScale(node["scale"].size() == 2 ? Vec3{v.x, v.y, 1.0f} : v);
  }
}

// Objects and components share one id map per scope, so a component cannot reuse an object's id.
// On a duplicate the first holder keeps the id.
void ObjectBuilder::RegisterId(const json& node, const std::string& path, Object* target, Scope& scope) {
  auto it = node.find("id");
  if (it == node.end()) return;
  if (!it->is_string() || it->get<std::string>().empty()) return scope.errors.Report(path + ".id", "expected a string");
  std::string id = it->get<std::string>();
  if (!scope.ids.emplace(id, target).second) scope.errors.Report(path + ".id", "duplicate id '" + id + "'");
}

void ObjectBuilder::AddComponents(GameObject& object, const json& list, const std::string& path, Scope& scope,
                                  bool overrides) {
  if (!list.is_array()) return scope.errors.Report(path, "expected a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    std::string at = path + "[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      scope.errors.Report(at, "expected {\"type\": ...}");
      continue;
    }
    ReportUnknownKeys(entry, kComponentKeys, at, scope.errors);
    std::string type = entry["type"].get<std::string>();
    const ComponentRegistry::Entry* registered = content_.registry().Find(type);
    if (!registered) {
      scope.errors.Report(at + ".type", "unknown component type '" + type + "'");
      continue;
    }
    Component* component = nullptr;
    if (overrides) {
      // An entry on a template instance changes the template's component of that type.
      for (const auto& existing : object.components()) {
        const Component& candidate = *existing;
        // Matches the exact type, not a base class. When several components have that type, the
        // last one is taken.
        if (std::type_index(typeid(candidate)) == registered->type) component = existing.get();
      }
    }
    // Reached with no match too, so an instance can add a component its template lacks.
    if (!component) component = object.AttachComponent(registered->make());
    if (auto it = entry.find("enabled"); it != entry.end()) {
      auto* behaviour = dynamic_cast<Behaviour*>(component);
      if (!it->is_boolean())
        scope.errors.Report(at + ".enabled", "expected true or false");
      else if (behaviour)
        behaviour->SetEnabled(it->get<bool>());
    }
    RegisterId(entry, at, component, scope);
    // Fields wait for Finish because they may refer to ids further down the file. A template's
    // entries are queued before those of its instance, so the instance's values are applied last.
    if (auto it = entry.find("fields"); it != entry.end())
      pending_.push_back({component, &*it, at + ".fields", &scope});
  }
}

void ObjectBuilder::AddChildren(GameObject& object, const json& list, const std::string& path, Scope& scope) {
  if (!list.is_array()) return scope.errors.Report(path, "expected a list");
  if (list.empty()) return;
  // Only child lists raise level_, and it carries on into templates, so the limit covers the whole
  // tree below a root. An empty list at the limit is no error.
  if (level_ >= kMaxObjectDepth) {
    return ReportOnce(
        "object depth", scope.errors, path,
        "objects nested more than " + std::to_string(kMaxObjectDepth) + " deep; the deeper ones are left out");
  }
  ++level_;
  for (size_t i = 0; i < list.size(); ++i) {
    AddObject(list[i], path + "[" + std::to_string(i) + "]", object.transform(), scope);
  }
  --level_;
}

// "#id" is looked up only in the scope the fields came from. "&index:gen" is accepted only when
// allowLive_ is set, and otherwise falls through to the last error.
Object* ObjectBuilder::Resolve(const std::string& token, Scope& scope, std::string* error) const {
  if (token.size() > 1 && token[0] == '#') {
    auto it = scope.ids.find(token.substr(1));
    if (it != scope.ids.end()) return it->second;
    *error = "dangling reference '" + token + "'";
    return nullptr;
  }
  if (allowLive_ && token.size() > 1 && token[0] == '&') {
    ObjectId id;
    const char* begin = token.data() + 1;
    const char* end = token.data() + token.size();
    // For "&12:3" this reads index 12 and stops at the colon, and the next call reads generation
    // 3.
    auto [colon, ec] = std::from_chars(begin, end, id.index);
    if (ec == std::errc() && colon < end && *colon == ':' &&
        std::from_chars(colon + 1, end, id.generation).ec == std::errc()) {
      if (Object* live = Object::Find(id)) return live;
    }
    *error = "reference to an object that no longer exists";
    return nullptr;
  }
  *error = "expected a reference of the form \"#id\", got '" + token + "'";
  return nullptr;
}

std::vector<GameObject*> ObjectBuilder::Finish() {
  for (const PendingFields& p : pending_) {
    Scope* scope = p.scope;
    JsonFieldReader reader(
        *p.fields, p.path, scope->errors, content_.resources(),
        [this, scope](const std::string& token, std::string* error) { return Resolve(token, *scope, error); });
    // Fields is skipped for a value that is not an object, so the component keeps its values and
    // one error is reported.
    if (!p.fields->is_object()) {
      scope->errors.Report(p.path, "expected an object");
      continue;
    }
    p.component->Fields(reader);
    // Must follow Fields, which marks the names the component knows.
    reader.Finish();
  }
  pending_.clear();
  // Roots go live only after all fields are read, so no object becomes live with references still
  // unfilled.
  for (GameObject* root : roots_) World::Current().MakeLive(root);
  // Hands the list over, so Finish is meant to be called once, after the last Add.
  return std::move(roots_);
}

}  // namespace engine
