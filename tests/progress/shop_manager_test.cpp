// The shop's three tabbed panels.
#include "progress/shop_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/image.h"
#include "progress/shop_scene.h"

namespace evacgame {
namespace {

class ShopTabsTest : public test::ShopSceneTest {
 protected:
  /// Which panels are shown and which tabs lit, as "panels/tabs" with 1 for on.
  std::string Looks() const {
    // A tab counts as lit by its sprite and a panel by being shown, so the two halves can disagree
    // if only one of them is switched.
    std::string panels, tabs;
    for (int i = 0; i < 3; ++i) {
      panels += Shown("Panel " + std::to_string(i)) ? "1" : "0";
      tabs += Get<engine::Image>("Tab " + std::to_string(i))->sprite.path() == "Sprites/UI/TabOn" ? "1" : "0";
    }
    return panels + "/" + tabs;
  }
};

TEST_F(ShopTabsTest, TheShopOpensOnItsFirstPanelAndATabShowsItsPanelAlone) {
  OpenShop();
  Home().OpenShop(true);
  auto* shop = Get<ShopManager>("Shop");
  EXPECT_EQ(Looks(), "100/100");
  shop->SwichPanel(Find("Panel 2"));
  EXPECT_EQ(Looks(), "001/001");
  shop->SwichPanel(Find("Panel 1"));
  EXPECT_EQ(Looks(), "010/010");
}

TEST_F(ShopTabsTest, AnObjectThatIsNoPanelChangesNothingButStillClicks) {
  OpenShop();
  Home().OpenShop(true);
  // This frame runs before the baseline is taken, so a sound from opening the shop falls into it
  // and only the two calls below can add to the count.
  game.Step();
  auto* shop = Get<ShopManager>("Shop");
  const size_t clicks = Plays("Sounds/Click");
  // One argument is a real object outside the panels and the other is null. Both leave the first
  // panel up, and each still clicks once.
  shop->SwichPanel(Find("Elsewhere"));
  shop->SwichPanel(nullptr);
  EXPECT_EQ(Looks(), "100/100");
  game.Step();
  EXPECT_EQ(Plays("Sounds/Click"), clicks + 2);
}

}  // namespace
}  // namespace evacgame
