#pragma once
// The shop scene of the test home content (tests/data/home, scene "Shop") with a pretend
// Android host. The cards hold records of their own (the scene's "A1" ... under an inactive
// holder), as a reopened scene's gun manager gives way to the first and takes its records
// with it; the manager's "Carried A1" ... share their stored values. The guns are A1 (unlocked by default, one step),
// A2 (900 coins, three steps: 20, 25 for 150, 32 for 300), B1 (500 coins, two steps: 30, 36 for 400) and B2 (700 coins,
// one step, needs B1). The home menu's shop shows a card per gun ("Card A2", its "Damage A2", "Step A2", "Price A2",
// "Locked A2", "UnlockPrice A2" and first "Dot A2") on the first of three tabbed panels, and the free-coins button on
// the third; the gun choice ("ChooseWeapon") offers A1, A2 for slot A and B1, B2 for slot B ("Choose A2" ...) with the
// slot pictures "SlotA" and "SlotB". Both panels start hidden.
#include <string>

#include "frontend/home_scene.h"
#include "frontend/main_menu_home_scene.h"
#include "platform/ui/text.h"
#include "weapons/gun_manager.h"
#include "weapons/gun_type_id.h"

namespace evacgame::test {

class ShopSceneTest : public HomeSceneTest {
 protected:
  /// The shop scene reached from the start scene, so the settings object is there.
  void OpenShop() {
    ASSERT_TRUE(game.Start("Start"));
    game.Load("Shop");
    Tarn::TarnSdk::Instance();
    Fake().intersFlag = false;
    game.Step();
  }
  GunTypeID* Gun(const std::string& name) const { return Get<GunTypeID>(name); }
  std::string TextOf(const std::string& name) const { return Get<engine::Text>(name)->text(); }
  std::string Tip() const { return TextOf("TipText"); }
  MainMenuHomeScene& Home() const { return *MainMenuHomeScene::Instance(); }
};

}  // namespace evacgame::test
