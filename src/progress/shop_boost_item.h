#pragma once
// ShopBoostItem: a card of the shop's gear panel that sells one kind of boost item (the
// arrows the level's boost panel spends) for coins, one pack per press. It shows the
// stock and the price; too few coins or a full stock only shows a tip.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/ui/text.h"

namespace evacgame {

/// The boost items kept in the saved progress and spent in a level.
enum class BOOST_ITEM { DoubleArrow = 0, PoisonArrow = 1, FreezeArrow = 2 };

class ShopBoostItem : public engine::Behaviour {
 public:
  BOOST_ITEM item = BOOST_ITEM::DoubleArrow;
  int price = 150;                     ///< coins for one pack
  int amount = 1;                      ///< items in a pack
  int maxStock = 99;                   ///< no purchase takes the stock past this
  engine::Ref<engine::Text> stockTxt;  ///< "x" and the stock
  engine::Ref<engine::Text> priceTxt;  ///< the price and "金币"

  /// The saved stock of that kind.
  static int Stock(BOOST_ITEM kind);

  /// One pack for its price.
  void Buy();

  void OnEnable() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  void Refresh() const;
};

}  // namespace evacgame
