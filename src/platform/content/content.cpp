/*
 * Reads a project's layer names and scene list, builds scenes from JSON, and creates copies of
 * templates and live objects. LoadProject comes first, as it hands the scene system the callback
 * that leads to BuildScene. Scenes and copies share one path: an ObjectBuilder adds the objects,
 * root changes are applied, and Finish closes the build. A live object is copied by having
 * TreeWriter turn it into the same kind of JSON, which the builder then reads back.
 */
#include "platform/content/content.h"

#include <map>

#include "platform/content/json_field_writer.h"
#include "platform/content/object_builder.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"

namespace engine {

using nlohmann::json;

Content::Content(Engine& engine, std::string contentDir)
    : engine_(engine), registry_(engine.methods()), resources_(std::move(contentDir)) {
  // Layer 0 has a name even without layers.json; a string in that file's first entry replaces it.
  layers_[0] = "Default";
}

Content& Content::Current() {
  Content* content = Engine::Current().GetService<Content>();
  assert(content && "the engine has no content service");
  return *content;
}

// Faults in layers.json are reported but do not stop loading, whereas a missing or malformed scene
// list returns false before the scene system is changed.
bool Content::LoadProject() {
  if (std::optional<json> layers = resources_.ReadOptionalJson("layers.json")) {
    const json* names = layers->is_object() && layers->contains("layers") ? &(*layers)["layers"] : nullptr;
    ContentErrors errors("layers.json");
    // An overlong list is refused whole and leaves the layer names as they were. A shorter one
    // sets only the layers it reaches.
    if (!names || !names->is_array() || names->size() > kLayerCount) {
      errors.Report("$.layers", "expected a list of up to 32 names");
    } else {
      for (size_t i = 0; i < names->size(); ++i) {
        if ((*names)[i].is_string()) {
          layers_[i] = (*names)[i].get<std::string>();
        } else {
          errors.Report("$.layers[" + std::to_string(i) + "]", "expected a string");
        }
      }
    }
  }
  std::optional<json> build = resources_.ReadJson("scenes/build.json");
  if (!build) return false;
  const json* scenes = build->is_object() && build->contains("scenes") ? &(*build)["scenes"] : nullptr;
  std::vector<std::string> names;
  if (scenes && scenes->is_array()) {
    for (const json& name : *scenes) {
      if (name.is_string()) names.push_back(name.get<std::string>());
    }
  }
  // Comparing the sizes catches entries that are not strings: ["A", 3] yields one name for two
  // entries. Refusing the list keeps a dropped entry from shifting the index of later scenes.
  if (names.empty() || !scenes || names.size() != scenes->size()) {
    ContentErrors("scenes/build.json").Report("$.scenes", "expected a non-empty list of scene names");
    return false;
  }
  engine_.scenes().SetBuildList(std::move(names));
  // The callback captures this, so the Content must stay alive and in place for as long as the
  // scene system may call it.
  engine_.scenes().SetBuilder([this](const std::string& name, int scene) { return BuildScene(name, scene); });
  return true;
}

// Fails only when the file cannot be read or has no objects list. The results of the individual
// Add calls are not checked, and an empty list counts as a built scene.
bool Content::BuildScene(const std::string& name, int scene) {
  std::string file = "scenes/" + name + ".json";
  std::optional<json> doc = resources_.ReadJson(file);
  if (!doc) return false;
  ObjectBuilder builder(*this, file, scene);
  const json* objects = doc->is_object() && doc->contains("objects") ? &(*doc)["objects"] : nullptr;
  if (!objects || !objects->is_array()) {
    ContentErrors(file).Report("$.objects", "expected a list of objects");
    return false;
  }
  for (size_t i = 0; i < objects->size(); ++i)
    builder.Add((*objects)[i], "$.objects[" + std::to_string(i) + "]", nullptr);
  builder.Finish();
  return true;
}

// The lowest index wins when two layers share a name. Unnamed layers are skipped, so an empty name
// gives -1 instead of the first unused layer.
int Content::NameToLayer(const std::string& name) const {
  for (int i = 0; i < kLayerCount; ++i) {
    if (!layers_[static_cast<size_t>(i)].empty() && layers_[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

// Returns a reference, so an index out of range needs the static empty string to refer to.
const std::string& Content::LayerToName(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < kLayerCount ? layers_[static_cast<size_t>(layer)] : none;
}

// Unknown names add no bit and repeated ones change nothing. Names on layers 0 and 3 give 1 | 8 =
// 9.
uint32_t Content::GetMask(std::initializer_list<std::string> names) const {
  uint32_t mask = 0;
  for (const std::string& name : names) {
    int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

// An absent position or rotation keeps what the template gave, and both are relative to the
// parent. Passing active as true does not switch on a root that the template leaves inactive.
// These changes are made before Finish, so the build is completed with them in place.
GameObject* Content::Instantiate(const Template& source, std::optional<Vec3> position,
                                 std::optional<Quaternion> rotation, Transform* parent, bool active) {
  ObjectBuilder builder(*this, source.file, engine_.world().activeScene());
  GameObject* root = builder.AddTemplate(source, parent);
  if (!root) return nullptr;
  if (!active) root->SetActive(false);
  if (position) root->transform()->SetLocalPosition(*position);
  if (rotation) root->transform()->SetLocalRotation(*rotation);
  builder.Finish();
  return root;
}

namespace {

// Writes a tree as content JSON with an id on every object and component.
class TreeWriter {
 public:
  // The whole tree is numbered before any of it is written, so a field can refer to an object that
  // comes later in the output.
  TreeWriter(const ComponentRegistry& registry, const GameObject& root) : registry_(registry) { Number(root); }

  json Write(const GameObject& object) {
    json node;
    // Token gives the reference form "#o1"; the id itself is stored without the mark, as "o1".
    node["id"] = Token(&object).get<std::string>().substr(1);
    node["name"] = object.name();
    node["tag"] = object.tag();
    node["layer"] = object.layer();
    node["active"] = object.activeSelf();
    const Transform& t = *object.transform();
    node["position"] = {t.localPosition().x, t.localPosition().y, t.localPosition().z};
    node["rotation"] = {t.localEulerAngles().x, t.localEulerAngles().y, t.localEulerAngles().z};
    node["scale"] = {t.localScale().x, t.localScale().y, t.localScale().z};
    json components = json::array();
    for (const auto& c : object.components()) {
      // The transform is already covered by position, rotation and scale above, so listing it
      // again would describe it twice.
      if (c.get() == object.transform() || c->IsDestroying()) continue;
      json entry;
      entry["type"] = registry_.NameOf(*c);
      entry["id"] = Token(c.get()).get<std::string>().substr(1);
      if (auto* behaviour = dynamic_cast<const Behaviour*>(c.get())) entry["enabled"] = behaviour->enabled();
      // Object references in fields go through Token, so they are written as ids and not as
      // pointers.
      JsonFieldWriter writer([this](Object* target) { return Token(target); });
      c->Fields(writer);
      entry["fields"] = writer.Take();
      components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);
    json children = json::array();
    for (Transform* child : t.children()) {
      if (!child->gameObject()->IsDestroying()) children.push_back(Write(*child->gameObject()));
    }
    node["children"] = std::move(children);
    return node;
  }

 private:
  // Numbers an object, then its components, then its children depth first. A root with two
  // components takes 1 to 3 and its first child gets 4.
  void Number(const GameObject& object) {
    ids_[&object] = next_++;
    for (const auto& c : object.components()) ids_[c.get()] = next_++;
    for (Transform* child : object.transform()->children()) Number(*child->gameObject());
  }

  json Token(const Object* target) const {
    // Content gives a transform no id of its own: a reference names its object, which a
    // transform field reads back as that object's transform.
    if (const auto* transform = dynamic_cast<const Transform*>(target)) target = transform->gameObject();
    // A target inside the tree becomes "#o" plus its number, which is tied to this document. One
    // outside keeps its live identity: index 12, generation 3 is written as "&12:3". The target
    // must not be null, since that second form reads its id.
    auto it = ids_.find(target);
    if (it != ids_.end()) return "#o" + std::to_string(it->second);
    ObjectId id = target->Id();
    return "&" + std::to_string(id.index) + ":" + std::to_string(id.generation);
  }

  const ComponentRegistry& registry_;
  std::map<const Object*, int> ids_;
  int next_ = 1;
};

}  // namespace

// A fresh writer starts again at 1 on each call, so ids from two results must not be mixed.
json Content::Serialize(const GameObject& root) const { return TreeWriter(registry_, root).Write(root); }

// The original is fully serialized before anything is created, so a parent inside the original's
// own tree cannot make the copy contain itself. Position and rotation replace the root's local
// values; the rest comes from the JSON.
GameObject* Content::Instantiate(const GameObject& original, Vec3 position, Quaternion rotation, Transform* parent) {
  json copy = Serialize(original);
  ObjectBuilder builder(*this, "copy of " + original.name(), engine_.world().activeScene());
  // Must precede Add, because the copied fields may hold "&index:generation" references to objects
  // outside the tree.
  builder.AllowLiveReferences();
  GameObject* root = builder.Add(copy, "$", parent);
  if (!root) return nullptr;
  root->transform()->SetLocalPosition(position);
  root->transform()->SetLocalRotation(rotation);
  builder.Finish();
  return root;
}

GameObject* Instantiate(const Template* source, Vec3 position, Quaternion rotation) {
  if (!source) {
    Log::Error("Instantiate: the template to copy is missing");
    return nullptr;
  }
  return Content::Current().Instantiate(*source, position, rotation);
}

GameObject* Instantiate(const GameObject* original, Vec3 position, Quaternion rotation) {
  if (!original) {
    Log::Error("Instantiate: the object to copy is missing");
    return nullptr;
  }
  return Content::Current().Instantiate(*original, position, rotation);
}

GameObject* Instantiate(const GameObject* original) {
  // Handing null to the overload above reuses its error line and avoids reading the transform
  // below.
  if (!original) return Instantiate(original, Vec3{});
  // Uses the world position and rotation because no parent is passed on: a child at local x 1
  // under a plain parent at x 5 is copied to x 6.
  return Instantiate(original, original->transform()->position(), original->transform()->rotation());
}

}  // namespace engine
