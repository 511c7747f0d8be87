/*
 * Builds one JSON tree from a running session and writes it as indented text. World roots are
 * walked depth first into a flat array in which a parent comes before its descendants, and
 * component fields come through the engine's own reflection. References are turned into paths, so
 * no object id reaches the output. Both writers share the same text builder, so a dump to a path
 * and one into a folder have the same format.
 */
#include "app/automation/state_dump.h"

#include <fstream>

#include "app/automation/folder_file_writer.h"
#include "app/session/game_session.h"
#include "platform/content/content.h"
#include "platform/content/json_field_writer.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"
#include "platform/prefs/player_prefs.h"

namespace evacapp {
namespace {

using nlohmann::json;

json Triple(engine::Vec3 v) { return json::array({v.x, v.y, v.z}); }

// Walks up the parents and puts each name in front: a Muzzle under Gun under Player gives
// "Player/Gun/Muzzle". Siblings with the same name get the same path.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (engine::Transform* up = object.transform()->parent(); up; up = up->parent()) {
    path = up->gameObject()->name() + "/" + path;
  }
  return path;
}

// References read as the path of the object they name, and the component's type after a
// colon: stable from run to run, unlike object ids.
class DumpWriter {
 public:
  explicit DumpWriter(const engine::ComponentRegistry& registry) : registry_(registry) {}

  // Appends the object, then its children, to the same array. Inactive objects are kept and marked
  // by their own flag, not by their parents' state.
  void Add(const engine::GameObject& object, json& out) const {
    json node;
    node["name"] = object.name();
    node["active"] = object.activeSelf();
    node["position"] = Triple(object.transform()->position());
    node["rotation"] = Triple(object.transform()->eulerAngles());
    json components = json::array();
    for (const auto& component : object.components()) {
      // The transform is left out because its position and rotation already stand on the node.
      if (component.get() == object.transform() || component->IsDestroying()) continue;
      components.push_back(Component(*component));
    }
    node["components"] = std::move(components);
    out.push_back(std::move(node));
    for (engine::Transform* child : object.transform()->children()) {
      // Skipping a child that is being destroyed skips everything below it too.
      if (!child->gameObject()->IsDestroying()) Add(*child->gameObject(), out);
    }
  }

 private:
  json Component(engine::Component& component) const {
    json entry;
    entry["type"] = registry_.NameOf(component);
    auto* behaviour = dynamic_cast<engine::Behaviour*>(&component);
    // Only a Behaviour has an enabled switch; other components count as enabled.
    entry["enabled"] = behaviour ? behaviour->enabled() : true;
    // Fields hands over object references as pointers; this callback turns each into a name. It
    // captures this, which is fine as the writer lives only inside this call.
    engine::JsonFieldWriter writer([this](engine::Object* target) { return Name(target); });
    component.Fields(writer);
    entry["fields"] = writer.Take();
    return entry;
  }

  json Name(engine::Object* target) const {
    if (auto* object = dynamic_cast<engine::GameObject*>(target)) return PathOf(*object);
    if (auto* component = dynamic_cast<engine::Component*>(target)) {
      return PathOf(*component->gameObject()) + ":" + registry_.NameOf(*component);
    }
    // A null reference also ends here, since dynamic_cast of a null pointer gives null, and is
    // written as JSON null.
    return nullptr;
  }

  const engine::ComponentRegistry& registry_;
};

json Prefs() {
  json prefs = json::object();
  for (const engine::PrefsEntry& entry : engine::PlayerPrefs::Entries()) {
    // The visitor stores whichever type the entry holds, so a number stays a number and a string a
    // string.
    std::visit([&](const auto& value) { prefs[entry.key] = value; }, entry.value);
  }
  return prefs;
}

json Log(const std::vector<engine::LogLine>& lines) {
  json log = json::array();
  for (const engine::LogLine& line : lines)
    log.push_back({{"level", engine::LogLevelName(line.level)}, {"text", line.text}});
  return log;
}

}  // namespace

json BuildStateDump(GameSession& session, const std::vector<engine::LogLine>& log) {
  engine::Engine& engine = session.engine();
  json dump;
  dump["frame"] = engine.clock().frameCount();
  dump["time"] = engine.clock().time();
  dump["timeScale"] = engine.clock().timeScale();
  dump["scene"] = engine.scenes().activeSceneName();
  dump["prefs"] = Prefs();
  dump["log"] = Log(log);
  json objects = json::array();
  DumpWriter writer(session.content().registry());
  for (engine::GameObject* root : engine.world().Roots()) {
    if (!root->IsDestroying()) writer.Add(*root, objects);
  }
  dump["objects"] = std::move(objects);
  return dump;
}

namespace {
std::string DumpText(GameSession& session, const std::vector<engine::LogLine>& log) {
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character; the
  // default handler would throw and lose the whole dump.
  return BuildStateDump(session, log).dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}
}  // namespace

bool WriteStateDump(GameSession& session, const std::vector<engine::LogLine>& log, const std::string& path,
                    std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // The dump is built only once the file has opened.
  if (file) file << DumpText(session, log);
  if (!file) {
    error = "state dump " + path + " cannot be written";
    return false;
  }
  return true;
}

bool WriteStateDumpInFolder(GameSession& session, const std::vector<engine::LogLine>& log, const std::string& folder,
                            const std::string& name, std::string& error) {
  if (WriteFileInFolder(folder, name, DumpText(session, log), error)) return true;
  error = "state dump: " + error;
  return false;
}

}  // namespace evacapp
