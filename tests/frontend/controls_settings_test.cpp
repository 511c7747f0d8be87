// The controls' settings in the preferences: a round trip, defaults, stored values off the
// steps, the settings page that cycles them and saves each change, and vibration, offered
// only with a motor.
#include "frontend/controls_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/controls_lab.h"
#include "platform/engine/engine.h"
#include "platform/host/haptics.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/prefs/memory_prefs_backend.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"

namespace evacgame {
namespace {

class ControlsSettingsTest : public ::testing::Test {
 protected:
  // The constructor body runs once the prefs member exists, and the destructor body runs before it
  // is destroyed, so PlayerPrefs never points at a dead backend. Each test gets its own empty
  // store, which is why the first Load below can expect the defaults.
  ControlsSettingsTest() { engine::PlayerPrefs::Install(&prefs); }
  ~ControlsSettingsTest() override { engine::PlayerPrefs::Install(nullptr); }

  engine::MemoryPrefsBackend prefs;
};

TEST_F(ControlsSettingsTest, ARoundTripKeepsEverySettingAndOddStoredValuesReadAsTheNearestStep) {
  const ControlsSettings fresh = ControlsSettings::Load();
  EXPECT_EQ(fresh.stickSize, 100);
  EXPECT_EQ(fresh.opacity, 100);
  EXPECT_FALSE(fresh.leftHanded);
  EXPECT_FALSE(fresh.floatingStick);
  EXPECT_FALSE(fresh.autoFire);

  // The values go in by position: stick size, button size, opacity, left hand. The switches left
  // out keep their defaults.
  ControlsSettings{80, 120, 60, true}.Save();
  const ControlsSettings again = ControlsSettings::Load();
  EXPECT_EQ(again.stickSize, 80);
  EXPECT_EQ(again.buttonSize, 120);
  EXPECT_EQ(again.opacity, 60);
  EXPECT_TRUE(again.leftHanded);

  // These go straight to the backend, past Save, so it has to be Load that brings them onto a
  // step. 5000 lands on the top size and -3 on the lowest opacity; 109 is 9 away from 100 and 11
  // away from 120, so it reads as 100.
  prefs.WriteInt("ControlsStickSize", 5000);
  prefs.WriteInt("ControlsOpacity", -3);
  prefs.WriteInt("ControlsButtonSize", 109);
  const ControlsSettings odd = ControlsSettings::Load();
  EXPECT_EQ(odd.stickSize, 120);
  EXPECT_EQ(odd.opacity, 40);
  EXPECT_EQ(odd.buttonSize, 100);
}

TEST_F(ControlsSettingsTest, ThePageCyclesEachSettingWrapsAroundAndSavesEveryChange) {
  engine::Engine game;
  engine::LogCapture noSoundManager;  // the clicks find no sound manager here
  engine::GameObject* page = engine::GameObject::Create("Controls");
  auto* lab = page->AddComponent<ControlsLab>();
  lab->opacityText = engine::GameObject::Create("Opacity")->AddComponent<engine::Text>();
  lab->handText = engine::GameObject::Create("Hand")->AddComponent<engine::Text>();
  lab->stickModeText = engine::GameObject::Create("StickMode")->AddComponent<engine::Text>();
  lab->autoFireText = engine::GameObject::Create("AutoFire")->AddComponent<engine::Text>();
  lab->Show(true);
  EXPECT_EQ(lab->opacityText->text(), "100%");
  EXPECT_EQ(lab->handText->text(), "右手");
  EXPECT_EQ(lab->stickModeText->text(), "固定");
  EXPECT_EQ(lab->autoFireText->text(), "关");

  // Opacity starts at its default of 100, the last step, so two presses give 40 and then 60.
  lab->CycleOpacity();  // past the last step, back to the first
  EXPECT_EQ(lab->opacityText->text(), "40%");
  lab->CycleOpacity();
  lab->ToggleLeftHanded();
  EXPECT_EQ(lab->opacityText->text(), "60%");
  EXPECT_EQ(lab->handText->text(), "左手");
  // Load reads the preferences afresh, so this fails if the page changes only its labels or its
  // own copy of the settings.
  EXPECT_EQ(ControlsSettings::Load().opacity, 60);
  EXPECT_TRUE(ControlsSettings::Load().leftHanded);

  lab->ToggleFloatingStick();
  lab->ToggleAutoFire();
  EXPECT_EQ(lab->stickModeText->text(), "浮动");
  EXPECT_EQ(lab->autoFireText->text(), "开");
  EXPECT_TRUE(ControlsSettings::Load().floatingStick);
  EXPECT_TRUE(ControlsSettings::Load().autoFire);
}

// Stands in for a motor by noting the length of each pulse it is asked for, in order.
struct MotorLog final : engine::HapticsBackend {
  void Vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
  std::vector<int> buzzes;
};

TEST_F(ControlsSettingsTest, VibrationIsOfferedOnlyWithAMotorAndThePulsesFollowTheSwitch) {
  engine::Engine game;
  engine::LogCapture noSoundManager;
  auto* lab = engine::GameObject::Create("Controls")->AddComponent<ControlsLab>();
  lab->vibrationRow = engine::GameObject::Create("VibrationRow");
  lab->vibrationText = engine::GameObject::Create("Vibration")->AddComponent<engine::Text>();
  lab->Show(true);
  EXPECT_FALSE(lab->vibrationRow->activeSelf());
  ControlsSettings::Pulse(40);  // no motor: nothing to ask

  MotorLog motor;
  engine::Haptics::Install(&motor);
  // No frame is stepped in this test, so it is this second Show that lets the page find the motor.
  lab->Show(true);
  EXPECT_TRUE(lab->vibrationRow->activeSelf());
  EXPECT_EQ(lab->vibrationText->text(), "开");
  ControlsSettings::Pulse(40);
  lab->ToggleVibration();
  // Asked for while the switch is off, so it must leave no entry in the log.
  ControlsSettings::Pulse(40);
  EXPECT_EQ(lab->vibrationText->text(), "关");
  lab->ToggleVibration();  // switched back on, it buzzes once to show it works
  // The motor is a local, so it is taken out of Haptics before it goes out of scope.
  engine::Haptics::Install(nullptr);
  // 40 is the pulse with motor and switch both on, 60 the buzz of switching back on. A leak from
  // either silent pulse would add another 40.
  EXPECT_EQ(motor.buzzes, (std::vector<int>{40, 60}));
  EXPECT_TRUE(ControlsSettings::Load().vibration);
}

}  // namespace
}  // namespace evacgame
