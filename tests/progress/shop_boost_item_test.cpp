// The shop's gear panel in the game's own home menu: a card per boost item that the level's
// boost panel spends, each bought for coins one at a time up to a full stock.
#include "progress/shop_boost_item.h"

#include <gtest/gtest.h>

#include <string>

#include "core/content_session.h"
#include "frontend/main_menu_home_scene.h"
#include "platform/ui/text.h"
#include "progress/global_value.h"
#include "progress/shop_manager.h"

namespace evacgame {
namespace {

class GearPanelTest : public ::testing::Test {
 protected:
  /// The shop of the home menu reached from the splash, on its second tab.
  void OpenGearPanel() {
    ASSERT_TRUE(game.Start("Logo"));
    game.Load("Menu");
    MainMenuHomeScene::Instance()->OpenShop(true);
    game.Find("Shop")->GetComponent<ShopManager>()->SwichPanel(game.Find("GearPanel"));
    game.Step();
  }
  ShopBoostItem& Card(const std::string& kind) const {
    return *game.Find("Boost " + kind)->GetComponent<ShopBoostItem>();
  }
  std::string Tip() const { return MainMenuHomeScene::Instance()->TipTxeText->text(); }

  test::ContentSession game{EVAC_SOURCE_DIR "/content"};
};

TEST_F(GearPanelTest, EachCardSellsOneItemOfItsKindForItsPriceAndShowsTheNewStock) {
  struct Case {
    const char* kind;
    BOOST_ITEM item;
    const char* stock;  // the default stock, then one more
    const char* more;
    const char* price;
    int coinsLeft;
  };
  const Case cases[] = {
      {"Double", BOOST_ITEM::DoubleArrow, "x3", "x4", "200金币", 800},
      {"Poison", BOOST_ITEM::PoisonArrow, "x3", "x4", "150金币", 850},
      {"Freeze", BOOST_ITEM::FreezeArrow, "x3", "x4", "150金币", 850},
  };
  OpenGearPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    GlobalValue::SavedCoins(1000);
    const std::string kind = c.kind;
    EXPECT_EQ(Card(kind).stockTxt->text(), c.stock);
    EXPECT_EQ(Card(kind).priceTxt->text(), c.price);
    const size_t sounds = game.audio->StartsOf("Sounds/Purchase").size();
    Card(kind).Buy();
    EXPECT_EQ(ShopBoostItem::Stock(c.item), 4);
    EXPECT_EQ(Card(kind).stockTxt->text(), c.more);
    EXPECT_EQ(GlobalValue::SavedCoins(), c.coinsLeft);
    EXPECT_EQ(game.audio->StartsOf("Sounds/Purchase").size(), sounds + 1);
  }
  EXPECT_EQ(GlobalValue::ItemTripleArrow(), 1) << "the stock no level spends is not sold";
}

TEST_F(GearPanelTest, TooFewCoinsOrAFullStockOnlyShowATip) {
  struct Case {
    int coins;
    int stock;
    const char* tip;
  };
  const Case cases[] = {{199, 3, "金币不足"}, {5000, 99, "已经带满了"}};
  OpenGearPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    GlobalValue::SavedCoins(c.coins);
    GlobalValue::ItemDoubleArrow(c.stock);
    Card("Double").Buy();
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(GlobalValue::SavedCoins(), c.coins);
    EXPECT_EQ(GlobalValue::ItemDoubleArrow(), c.stock);
  }
}

}  // namespace
}  // namespace evacgame
