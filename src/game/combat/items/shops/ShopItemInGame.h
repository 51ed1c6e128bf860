/// The two screens that only hold `ContentShopItem` cards, which do the selling.
#pragma once

#include "game/framework/BaseUIMenu.h"

namespace ragtag {

/// Springs open and shut like any popup.
class ShopItemInGamePopup : public SingletonUI<ShopItemInGamePopup> {};

/// Covers the window, and comes and goes at once.
class ShopItemInGame : public BaseUIMenu {};

}  // namespace ragtag
