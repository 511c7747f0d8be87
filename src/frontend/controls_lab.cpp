/*
 * Backs the settings page with a working copy of the control settings. Show loads the copy from
 * the preferences; each button handler then plays the click, changes one value and calls Changed,
 * which saves the whole copy and rewrites the labels. Show must run before the handlers, because a
 * save from an unloaded copy would write defaults over the player's other choices.
 */
#include "frontend/controls_lab.h"

#include <string>

#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/host/haptics.h"
#include "platform/object/game_object.h"

namespace evacgame {
namespace {

// A label that isn't set is skipped, so a page may leave some out.
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* shown = text.Get()) shown->SetText(value);
}

std::string Percent(int value) { return std::to_string(value) + "%"; }

constexpr int kTryOut = 60;  // milliseconds: switched on, the motor answers at once

}  // namespace

void ControlsLab::Show(bool open) {
  SoundManager::Click();
  // Loaded again on closing as well as opening, and shown in the labels before the panel appears,
  // so old values are never seen on it.
  settings_ = ControlsSettings::Load();
  Refresh();
  engine::SetActiveIfSet(panel, open);
}

void ControlsLab::Refresh() {
  Write(stickSizeText, Percent(settings_.stickSize));
  Write(buttonSizeText, Percent(settings_.buttonSize));
  Write(opacityText, Percent(settings_.opacity));
  // The labels read left or right hand, then floating or fixed, then on or off for the last two.
  Write(handText, settings_.leftHanded ? "左手" : "右手");
  Write(stickModeText, settings_.floatingStick ? "浮动" : "固定");
  Write(autoFireText, settings_.autoFire ? "开" : "关");
  Write(vibrationText, settings_.vibration ? "开" : "关");
  engine::SetActiveIfSet(vibrationRow, engine::Haptics::Available());
}

void ControlsLab::Changed() {
  settings_.Save();
  Refresh();
}

void ControlsLab::CycleStickSize() {
  SoundManager::Click();
  // Sizes go 80, 100, 120 and back to 80, so a press at 100 gives 120.
  settings_.stickSize = ControlsSettings::Next(ControlsSettings::kSizeSteps, settings_.stickSize);
  Changed();
}

void ControlsLab::CycleButtonSize() {
  SoundManager::Click();
  settings_.buttonSize = ControlsSettings::Next(ControlsSettings::kSizeSteps, settings_.buttonSize);
  Changed();
}

void ControlsLab::CycleOpacity() {
  SoundManager::Click();
  // From the default of 100 the first press wraps round to 40, then 60, 80 and 100 follow.
  settings_.opacity = ControlsSettings::Next(ControlsSettings::kOpacitySteps, settings_.opacity);
  Changed();
}

void ControlsLab::ToggleLeftHanded() {
  SoundManager::Click();
  settings_.leftHanded = !settings_.leftHanded;
  Changed();
}

void ControlsLab::ToggleFloatingStick() {
  SoundManager::Click();
  settings_.floatingStick = !settings_.floatingStick;
  Changed();
}

void ControlsLab::ToggleAutoFire() {
  SoundManager::Click();
  settings_.autoFire = !settings_.autoFire;
  Changed();
}

void ControlsLab::ToggleVibration() {
  SoundManager::Click();
  settings_.vibration = !settings_.vibration;
  Changed();
  // Must come after Changed, because Pulse reads the stored flag and not settings_. Switching
  // vibration on is felt at once; switching it off stays still.
  ControlsSettings::Pulse(kTryOut);
}

void ControlsLab::Fields(engine::FieldVisitor& v) {
  v("panel", panel);
  v("stickSizeText", stickSizeText);
  v("buttonSizeText", buttonSizeText);
  v("opacityText", opacityText);
  v("handText", handText);
  v("stickModeText", stickModeText);
  v("autoFireText", autoFireText);
  v("vibrationRow", vibrationRow);
  v("vibrationText", vibrationText);
}

}  // namespace evacgame
