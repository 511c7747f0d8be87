/*
 * Starts a firing-range trial from a shop card and marks the card afterwards. Try gives RangeTrial
 * the gun's id and shown name, has ShopRangeReturn note the open panels, and loads rangeScene,
 * through the home menu when there is one. Highlight shows the frame and leaves a coroutine to
 * hide it.
 */
#include "progress/try_gun_button.h"

#include "frontend/main_menu_home_scene.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "progress/range_trial.h"
#include "progress/shop_range_return.h"

namespace evacgame {

void TryGunButton::Awake() { engine::SetActiveIfSet(highlight, false); }

void TryGunButton::OnDisable() { engine::SetActiveIfSet(highlight, false); }

void TryGunButton::Try() {
  const GunTypeID* gun = gunID.Get();
  if (!gun) {
    engine::Log::Error("TryGunButton '" + gameObject()->name() + "': no gun set");
    return;
  }
  RangeTrial::Begin(gun->gunID, gunName);
  // Noted before the load is asked for, while the panels still stand as the player left them.
  if (const ShopRangeReturn* back = engine::FindObjectOfType<ShopRangeReturn>()) back->RememberPanels();
  if (MainMenuHomeScene* home = MainMenuHomeScene::Instance()) {
    SoundManager::Click();
    home->LoadScene(rangeScene);
    return;
  }
  engine::SceneManager::LoadScene(rangeScene);
}

void TryGunButton::Highlight() {
  engine::SetActiveIfSet(highlight, true);
  // Ends an earlier countdown. At 2.5 seconds, a second call 2 seconds after the first would
  // otherwise lose its frame after half a second.
  StopCoroutine(hiding);
  hiding = StartCoroutine(HideHighlightLater());
}

engine::Routine TryGunButton::HideHighlightLater() {
  co_await engine::Seconds(highlightSeconds);
  engine::SetActiveIfSet(highlight, false);
}

void TryGunButton::Fields(engine::FieldVisitor& v) {
  v("gunID", gunID);
  v("gunName", gunName);
  v("highlight", highlight);
  v("highlightSeconds", highlightSeconds);
  v("rangeScene", rangeScene);
}

}  // namespace evacgame
