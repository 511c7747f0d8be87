/*
 * Checks that a text message addressed by object name and operation name is delivered only when
 * both exist, and that Deliver reports whether something took it. The operation is registered with
 * the engine against the component type, so the same call fails while the object is missing or
 * lacks that component, and succeeds once the receiver is added.
 */
#include "platform/host/host_activity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/object/behaviour.h"
#include "platform/object/game_object.h"

namespace engine {
namespace {

class Receiver final : public Behaviour {
 public:
  std::vector<std::string> heard;
};

TEST(HostActivity, DeliversToTheNamedObjectsOperationOnly) {
  Engine engine;
  engine.methods().Add(typeid(Receiver), "Take", [](Component& c, const MethodArg& arg) {
    static_cast<Receiver&>(c).heard.push_back(MethodArgAs<std::string>(arg));
  });
  EXPECT_FALSE(HostActivity::Deliver("Bridge", "Take", "early"));  // no such object yet
  GameObject* bridge = GameObject::Create("Bridge");
  EXPECT_FALSE(HostActivity::Deliver("Bridge", "Take", "nobody"));  // nothing there takes it
  auto* receiver = bridge->AddComponent<Receiver>();
  EXPECT_TRUE(HostActivity::Deliver("Bridge", "Take", "hello"));
  EXPECT_FALSE(HostActivity::Deliver("Bridge", "Other", "hello"));
  EXPECT_FALSE(HostActivity::Deliver("Elsewhere", "Take", "hello"));
  // Only the accepted call may leave a trace, so "early" and "nobody" must not be stored and
  // replayed later.
  EXPECT_EQ(receiver->heard, std::vector<std::string>{"hello"});
}

}  // namespace
}  // namespace engine
