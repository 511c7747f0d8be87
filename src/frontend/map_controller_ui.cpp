/*
 * Paging rests on two values that move together: newPosX, the strip offset, and currentPos, the
 * page index that Update reads to enable the two buttons. Next and Pre start Turn, which changes
 * both at once but moves the strip only when the cover has had time to fade in. SetCurrentWorld
 * changes the same pair and places the strip without a fade. allowPressButton refuses presses
 * during a turn.
 */
#include "frontend/map_controller_ui.h"

#include <algorithm>

#include "core/black_screen_ui.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/math/mathf.h"
#include "platform/scene/scene_manager.h"
#include "progress/global_value.h"

namespace evacgame {

namespace {
constexpr int kLevelsUnlockedByTest = 1000;
}

// A page turn cut short by closing the map must not leave the paging refused for good.
void MapControllerUI::OnEnable() {
  allowPressButton = true;
  if (SoundManager::Instance()) SoundManager::PlayMusic(music);
}

// Checked: the scene's sound manager may already be gone when the scene itself closes.
void MapControllerUI::OnDisable() {
  if (SoundManager* sound = SoundManager::Instance()) SoundManager::PlayMusic(sound->musicsGame);
}

// With 3 pages, next is usable on pages 0 and 1, and previous on pages 1 and 2.
void MapControllerUI::Update() {
  if (engine::Button* next = nextBtn.Get()) next->interactable = currentPos < howManyBlocks - 1;
  if (engine::Button* pre = preBtn.Get()) pre->interactable = currentPos > 0;
}

// Pages extend to the left, so 3 pages of 720 end at -1440.
float MapControllerUI::LastPageX() const { return -step * static_cast<float>(howManyBlocks - 1); }

// The inner min keeps the bounds in order, which std::clamp requires: with 0 pages LastPageX is
// +720 and the range shrinks to 0..0.
void MapControllerUI::ClampPosition() { newPosX = std::clamp(newPosX, std::min(LastPageX(), 0.0f), 0.0f); }

// Worlds count from 1 and the move is relative: from page 0, world 2 gives offset -720 and page 1,
// and a second call would move on again.
void MapControllerUI::SetCurrentWorld(int world) {
  newPosX -= step * static_cast<float>(world - 1);
  currentPos += world - 1;
  ClampPosition();
  SetMapPosition();
}

void MapControllerUI::SetMapPosition() {
  if (engine::UiRect* strip = BlockLevel.Get()) strip->anchoredPosition.x = newPosX;
}

void MapControllerUI::Next() {
  if (allowPressButton) StartCoroutine(Turn(1));
}

void MapControllerUI::Pre() {
  if (allowPressButton) StartCoroutine(Turn(-1));
}

engine::Routine MapControllerUI::Turn(int pages) {
  allowPressButton = false;
  SoundManager::Click();
  // The click has already sounded here, so a press at either end is still heard.
  if (newPosX == (pages > 0 ? LastPageX() : 0.0f)) {
    allowPressButton = true;
    co_return;
  }
  newPosX -= step * static_cast<float>(pages);
  currentPos += pages;
  ClampPosition();
  if (BlackScreenUI* cover = BlackScreenUI::instance()) cover->Show(kFadeSeconds);
  co_await engine::Seconds(kFadeSeconds);
  SetMapPosition();
  if (BlackScreenUI* cover = BlackScreenUI::instance()) cover->Hide(kFadeSeconds);
  allowPressButton = true;
}

void MapControllerUI::UnlockAllLevels() {
  // The saturating sum stops at the integer limit instead of wrapping to a negative level count.
  GlobalValue::LevelPass(engine::Mathf::SaturatingAdd(GlobalValue::LevelPass(), kLevelsUnlockedByTest));
  engine::SceneManager::LoadScene(engine::SceneManager::activeSceneIndex());
  SoundManager::Click();
}

void MapControllerUI::Fields(engine::FieldVisitor& v) {
  v("BlockLevel", BlockLevel);
  v("howManyBlocks", howManyBlocks);
  v("step", step);
  v("music", music);
  v("nextBtn", nextBtn);
  v("preBtn", preBtn);
}

}  // namespace evacgame
