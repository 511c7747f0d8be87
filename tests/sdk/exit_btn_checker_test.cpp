/*
 * Feeds key changes to the input system, one per frame, and counts how often the SDK layer is
 * asked to exit. The fixture makes the checker through the component registry under its registered
 * name, so the registration is tested along with the behaviour. Each case sets the layer switch
 * and the host's answer before its first frame.
 */
#include "sdk/exit_btn_checker.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/content/component_registry.h"
#include "platform/input/input_system.h"
#include "platform/object/game_object.h"
#include "sdk/sdk_components.h"
#include "sdk/sdk_fixture.h"

namespace Tarn::testing {
namespace {

struct Press {
  engine::KeyCode key = engine::KeyCode::Escape;
  bool down = true;
};

// Key changes, one per frame, and how often the host's exit dialog is asked for.
struct ExitCase {
  const char* name;
  bool layerOnDuringPlay;
  bool hostHasExitDialog;
  std::vector<Press> frames;
  int exits;
  friend void PrintTo(const ExitCase& param, std::ostream* out) { *out << param.name; }
};

class ExitBtnCheckerTest : public SdkTest, public ::testing::WithParamInterface<ExitCase> {
 protected:
  ExitBtnCheckerTest() {
    input = engine.AddService(std::make_unique<engine::InputSystem>());
    engine::ComponentRegistry registry(engine.methods());
    RegisterSdkComponents(registry);
    const engine::ComponentRegistry::Entry* entry = registry.Find("ExitBtnChecker");
    // A missing registration leaves the checker null, which the cast at the start of the test
    // turns into a failure.
    if (entry == nullptr) return;
    checker = engine::GameObject::Create("PellSdkADListener")->AttachComponent(entry->make());
  }

  engine::InputSystem* input = nullptr;
  engine::Component* checker = nullptr;
};

TEST_P(ExitBtnCheckerTest, BackKeyOpensTheHostsExitDialogOnlyWhereItHasOne) {
  ASSERT_NE(dynamic_cast<ExitBtnChecker*>(checker), nullptr);
  TarnSdk::Instance();
  // The switch is set after the facade has been made, so the off case is a layer turned off during
  // play.
  AppConfig::SDK_ON = GetParam().layerOnDuringPlay;
  Fake().supportExit = GetParam().hostHasExitDialog;
  for (const Press& press : GetParam().frames) {
    input->SetKey(press.key, press.down);
    Frame();
  }
  EXPECT_EQ(Fake().Count("Exit"), GetParam().exits);
}

using engine::KeyCode;

// An empty pair of braces means Escape down. In the first case the second frame only holds the key
// and adds nothing, so press, hold, release and press give 2 exits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitBtnCheckerTest,
    ::testing::Values(ExitCase{"PressHoldReleasePressAgain", true, true, {{}, {}, {KeyCode::Escape, false}, {}}, 2},
                      ExitCase{"HostWithoutExitDialog", true, false, {{}, {KeyCode::Escape, false}, {}}, 0},
                      ExitCase{"OtherKey", true, true, {{KeyCode::Space, true}}, 0},
                      ExitCase{"LayerSwitchedOff", false, true, {{}}, 0}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Tarn::testing
