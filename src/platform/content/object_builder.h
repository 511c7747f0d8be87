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
#include <map>
#include <memory>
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

class ObjectBuilder {
 public:
  ObjectBuilder(Content& content, std::string file, int scene);
  ~ObjectBuilder();

  /// Pass 1 for one object tree; returns its root, or nullptr when the entry is unusable.
  GameObject* Add(const nlohmann::json& node, const std::string& path, Transform* parent);
  /// Passes 2 and 3: loads every field, then makes the roots live. Returns the roots.
  std::vector<GameObject*> Finish();
  /// Accept "&index:generation" tokens naming live objects outside the file (copies only).
  void AllowLiveReferences() { allowLive_ = true; }
  int errorCount() const;

 private:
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

  GameObject* AddObject(const nlohmann::json& node, const std::string& path, Transform* parent, Scope& scope);
  GameObject* AddTemplateInstance(const nlohmann::json& node, const std::string& path, Transform* parent, Scope& scope);
  void ApplyObjectKeys(GameObject& object, const nlohmann::json& node, const std::string& path, Scope& scope,
                       bool fromTemplate);
  void AddComponents(GameObject& object, const nlohmann::json& list, const std::string& path, Scope& scope,
                     bool overrides);
  void AddChildren(GameObject& object, const nlohmann::json& list, const std::string& path, Scope& scope);
  void RegisterId(const nlohmann::json& node, const std::string& path, Object* target, Scope& scope);
  Object* Resolve(const std::string& token, Scope& scope, std::string* error) const;

  Content& content_;
  int scene_ = 0;
  bool allowLive_ = false;
  std::vector<std::unique_ptr<Scope>> scopes_;
  std::vector<std::shared_ptr<const struct Template>> heldTemplates_;
  std::vector<PendingFields> pending_;
  std::vector<GameObject*> roots_;
  int depth_ = 0;
};

}  // namespace engine
