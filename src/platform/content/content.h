#pragma once
// Content: the engine service that knows the content folder: component types, resources,
// layer names, the scene build list, and making objects from templates and copies.
//
// Folder layout: scenes/build.json ({"scenes": [...]}, index 0 first), scenes/NAME.json
// ({"objects": [...]}), resources/PATH.json (one object tree), layers.json
// ({"layers": ["Default", ...]}, up to 32 names).
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/content/component_registry.h"
#include "platform/content/resources.h"
#include "platform/engine/engine_service.h"
#include "platform/math/quaternion.h"
#include "platform/math/vec3.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Content final : public EngineService {
 public:
  static constexpr int kLayerCount = 32;

  Content(Engine& engine, std::string contentDir);
  /// The content service of the current engine.
  static Content& Current();

  ComponentRegistry& registry() { return registry_; }
  Resources& resources() { return resources_; }

  /// Reads layers.json and scenes/build.json; false (logged) when the build list is bad.
  bool LoadProject();
  /// Builds scenes/NAME.json into the world under the scene handle.
  bool BuildScene(const std::string& name, int scene);

  int NameToLayer(const std::string& name) const;
  const std::string& LayerToName(int layer) const;
  /// Mask of the named layers; unknown names add nothing.
  uint32_t GetMask(std::initializer_list<std::string> names) const;

  /// A live copy of a template, placed in the world (or under parent, in its space);
  /// with active false its root starts switched off and no hooks run yet.
  /// Without a position or rotation the copy keeps the template's own.
  GameObject* Instantiate(const Template& source, std::optional<Vec3> position, std::optional<Quaternion> rotation,
                          Transform* parent = nullptr, bool active = true);
  /// A live copy of an object tree; references inside it point at the copy.
  GameObject* Instantiate(const GameObject& original, Vec3 position, Quaternion rotation, Transform* parent = nullptr);
  /// The tree written as content JSON; references inside are "#id", outside "&index:gen".
  nlohmann::json Serialize(const GameObject& root) const;

 private:
  Engine& engine_;
  ComponentRegistry registry_;
  Resources resources_;
  std::array<std::string, kLayerCount> layers_;
};

/// Static faces as the game calls them.
GameObject* Instantiate(const Template* source, Vec3 position, Quaternion rotation = Quaternion::Identity());
GameObject* Instantiate(const GameObject* original, Vec3 position, Quaternion rotation = Quaternion::Identity());
GameObject* Instantiate(const GameObject* original);

}  // namespace engine
