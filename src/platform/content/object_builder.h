#pragma once
// ObjectBuilder: turns the JSON of a scene or template into live objects.
//
// Object:    {"id", "name", "tag", "layer", "active", "position", "rotation", "scale",
//             "components": [...], "children": [...]}
//            or {"template": "Path", ...the same keys as overrides...}
// Component: {"type": "Name", "id", "enabled", "fields": {...}}
//
// Building runs in three passes so that references may point forwards: create every object
// and component, load the fields (resolving "#id" inside the file), then make the trees
// live (Awake/OnEnable in scene order).
//
// Content is untrusted (players and mods may change it), so a build is bounded: a template
// already on the chain being built is refused as a cycle, and templates nest, trees nest
// and objects add up only to the limits below. A copy that game code makes while a build
// runs (from a hook of an object being made live) is part of that build: its templates
// extend the chain and its objects count.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/content_errors.h"

namespace engine {

class Content;
class Component;
class GameObject;
class Object;
class Transform;
struct Template;

class ObjectBuilder {
 public:
  /// Templates inside each other; our content nests 3 deep.
  static constexpr int kMaxTemplateDepth = 16;
  /// Levels of objects in one tree, templates' trees included; our content nests 7 deep.
  /// Building and waking a tree recurse once per level, and each nested build adds its own.
  static constexpr int kMaxObjectDepth = 64;
  /// Objects one build makes; our largest scene makes 170.
  static constexpr int kMaxObjects = 10000;

  ObjectBuilder(Content& content, std::string file, int scene);
  ~ObjectBuilder();

  /// Pass 1 for one object tree; returns its root, or nullptr when the entry is unusable.
  GameObject* Add(const nlohmann::json& node, const std::string& path, Transform* parent);
  /// Pass 1 for a template's tree. The template stays on the chain until the builder is
  /// gone, so copies that its objects' hooks make count as nested in it.
  GameObject* AddTemplate(const Template& source, Transform* parent);
  /// Passes 2 and 3: loads every field, then makes the roots live. Returns the roots.
  std::vector<GameObject*> Finish();
  /// Accept "&index:generation" tokens naming live objects outside the file (copies only).
  void AllowLiveReferences() { allowLive_ = true; }
  int errorCount() const;

 private:
  // What a build shares with the builds set off while it runs.
  struct Build {
    std::vector<const Template*> chain;  // templates being built, outermost first
    int objects = 0;
    std::set<std::string> reported;  // limits and cycles already named, so each gives one line
  };
  struct Scope {
    ContentErrors errors;
    std::map<std::string, Object*> ids;
  };
  struct PendingFields {
    Component* component = nullptr;
    const nlohmann::json* fields = nullptr;
    std::string path;
    Scope* scope = nullptr;
  };

  bool EnterTemplate(const Template& source, const std::string& path, ContentErrors& errors);
  void ReportOnce(const std::string& key, ContentErrors& errors, const std::string& path, const std::string& message);
  GameObject* AddObject(const nlohmann::json& node, const std::string& path, Transform* parent, Scope& scope);
  GameObject* AddTemplateInstance(const nlohmann::json& node, const std::string& path, Transform* parent, Scope& scope);
  void ApplyObjectKeys(GameObject& object, const nlohmann::json& node, const std::string& path, Scope& scope,
                       bool fromTemplate);
  void AddComponents(GameObject& object, const nlohmann::json& list, const std::string& path, Scope& scope,
                     bool overrides);
  void AddChildren(GameObject& object, const nlohmann::json& list, const std::string& path, Scope& scope);
  void RegisterId(const nlohmann::json& node, const std::string& path, Object* target, Scope& scope);
  Object* Resolve(const std::string& token, Scope& scope, std::string* error) const;

  // The build running on this thread, which a builder made while it runs joins.
  static thread_local Build* running_;

  Content& content_;
  int scene_ = 0;
  bool allowLive_ = false;
  std::unique_ptr<Build> ownBuild_;  // only on a builder that no other build set off
  Build* build_ = nullptr;
  size_t chainBase_ = 0;
  int level_ = 1;  // of the object whose children are being added; roots are 1
  std::vector<std::unique_ptr<Scope>> scopes_;
  std::vector<std::shared_ptr<const Template>> heldTemplates_;
  std::vector<PendingFields> pending_;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
