/*
 * Plays a parsed script against a live session. Check runs once, after the session has started and
 * before the first frame; then each frame calls BeforeFrame, lets the engine step, and calls
 * AfterFrame. Both walk the same events of the frame: the first applies everything but dumps, the
 * second writes only the dumps. Errors carry the script line they came from. The player keeps
 * references to the script, session and log, so all three must outlive it.
 */
#include "app/automation/script_player.h"

#include <typeindex>

#include "app/automation/state_dump.h"
#include "app/session/game_session.h"
#include "platform/content/content.h"
#include "platform/host/host_activity.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/log/printable_text.h"
#include "platform/object/game_object.h"
#include "sdk/pell_receive.h"

namespace evacapp {
namespace {

std::string AtLine(const ScriptEvent& event, const std::string& reason) {
  return "input line " + std::to_string(event.line) + ": " + reason;
}

// Both halves rely on the parser having accepted the name, which puts a dot strictly inside it:
// "MenuManager.BeginGame" gives "MenuManager" and "BeginGame".
std::string TypeOf(const ScriptEvent& event) { return event.name.substr(0, event.name.rfind('.')); }
std::string OperationOf(const ScriptEvent& event) { return event.name.substr(event.name.rfind('.') + 1); }

}  // namespace

// Finds bad names before any frame runs. Events are sorted by frame, so the error names the
// earliest bad event, not always the topmost line. Keys were already resolved by the parser, and a
// call's object is looked up only when its frame comes, since objects may come and go during the
// run.
bool ScriptPlayer::Check(std::string& error) const {
  engine::InputSystem& input = session_.input();
  engine::Engine& engine = session_.engine();
  for (const ScriptEvent& event : script_.events()) {
    std::string problem;
    if (event.kind == ScriptEvent::Kind::Axis && !input.HasAxis(event.name)) {
      problem = "unknown axis " + engine::Quoted(event.name);
    } else if (event.kind == ScriptEvent::Kind::Button && !input.HasButton(event.name)) {
      problem = "unknown button " + engine::Quoted(event.name);
    } else if (event.kind == ScriptEvent::Kind::Call) {
      // The type must be known before its handler can be looked up, hence two separate messages.
      const auto* type = session_.content().registry().Find(TypeOf(event));
      if (!type)
        problem = "unknown component type " + engine::Quoted(TypeOf(event));
      else if (!engine.methods().Find(type->type, OperationOf(event)))
        problem = "unknown handler " + engine::Quoted(event.name);
    }
    if (!problem.empty()) {
      error = AtLine(event, problem);
      return false;
    }
  }
  return true;
}

// Stops at the first failure; events of the frame applied before it stay applied.
bool ScriptPlayer::BeforeFrame(int frame, std::string& error) {
  for (const ScriptEvent& event : script_.EventsAt(frame)) {
    if (!Apply(event, error)) return false;
  }
  return true;
}

bool ScriptPlayer::Apply(const ScriptEvent& event, std::string& error) {
  engine::InputSystem& input = session_.input();
  switch (event.kind) {
    case ScriptEvent::Kind::Axis:
      input.SetVirtualAxis(event.name, event.value);
      return true;
    case ScriptEvent::Kind::Button:
      input.SetVirtualButton(event.name, event.down);
      return true;
    case ScriptEvent::Kind::Key:
      input.SetKey(event.key, event.down);
      return true;
    // Press and release both arrive before the frame steps, so a tap takes one script line and no
    // later release.
    case ScriptEvent::Kind::Tap:
      input.PointerDown(event.point);
      input.PointerUp(event.point);
      return true;
    case ScriptEvent::Kind::Call:
      return Call(event, error);
    case ScriptEvent::Kind::Host:
      SendHost(event);
      return true;
    // Left to AfterFrame, so that the dump shows the state after the frame has run.
    case ScriptEvent::Kind::Dump:
      return true;
  }
  return true;
}

// The game may rightly have no bridge yet (no host chosen, or before the facade is made),
// so an undelivered text is a warning, not the end of the run.
void ScriptPlayer::SendHost(const ScriptEvent& event) {
  const bool delivered = hostSender_ ? hostSender_(event.name)
                                     : engine::HostActivity::Deliver(Tarn::PellReceive::kObjectName,
                                                                     Tarn::PellReceive::kReceiveOperation, event.name);
  if (!delivered) engine::Log::Warning(AtLine(event, "no PellReceive in the game took the host text"));
}

// The first component of the type on an active object in scene order, else on an inactive
// one, or the one on the named object: the way a button bound in content would find it.
bool ScriptPlayer::Call(const ScriptEvent& event, std::string& error) {
  // Depends on Check having passed: the lookup result is used without a null test.
  std::type_index type = session_.content().registry().Find(TypeOf(event))->type;
  engine::Component* target = nullptr;
  engine::Component* inactive = nullptr;
  auto consider = [&](engine::GameObject& object) {
    for (const auto& owned : object.components()) {
      const engine::Component& component = *owned;
      // typeid compares the exact type, so a component of a derived type doesn't match.
      if (std::type_index(typeid(component)) != type || component.IsDestroying()) continue;
      // Keeps the first match of each sort. With an inactive match on the first object and an
      // active one on the third, the third wins; the inactive one serves only if no active match
      // turns up.
      if (object.activeInHierarchy()) {
        if (!target) target = owned.get();
      } else if (!inactive) {
        inactive = owned.get();
      }
    }
  };
  if (!event.object.empty()) {
    // Inactive objects are included so that a script can call a handler on a hidden menu. The
    // search is by name alone: if the object found lacks the component, the call fails below.
    engine::GameObject* object = session_.engine().world().Find(event.object, /*includeInactive=*/true);
    if (!object) {
      error = AtLine(event, "no object named " + engine::Quoted(event.object));
      return false;
    }
    consider(*object);
  } else {
    for (const auto& object : session_.engine().world().objects()) {
      if (object->isLive() && !object->IsDestroying()) consider(*object);
    }
  }
  if (!target) target = inactive;
  if (!target) {
    std::string where = event.object.empty() ? "in the scene" : "on " + engine::Quoted(event.object);
    error = AtLine(event, "no " + TypeOf(event) + " " + where);
    return false;
  }
  std::string problem;
  // A handler that can't be called ends the run with the registry's own reason, prefixed with the
  // script line.
  if (!session_.engine().methods().Call(*target, OperationOf(event), event.arg, &problem)) {
    error = AtLine(event, problem);
    return false;
  }
  return true;
}

// A frame may hold several dumps; they are written in file order, and the first that fails ends
// the run.
bool ScriptPlayer::AfterFrame(int frame, std::string& error) {
  for (const ScriptEvent& event : script_.EventsAt(frame)) {
    if (event.kind != ScriptEvent::Kind::Dump) continue;
    if (!WriteStateDumpInFolder(session_, log_.Lines(), script_.folder(), event.name, error)) {
      error = AtLine(event, error);
      return false;
    }
  }
  return true;
}

}  // namespace evacapp
