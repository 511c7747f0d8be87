#pragma once
// ShopMenuPopupUI: marks the shop's pop-up window in content; it does nothing itself.
#include "platform/object/behaviour.h"

namespace evacgame {

class ShopMenuPopupUI : public engine::Behaviour {
 public:
};

}  // namespace evacgame
