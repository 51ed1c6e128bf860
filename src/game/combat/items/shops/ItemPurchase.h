/// The two ways of getting a usable item, which every item shop offers.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "game/config/GameTypes.h"
#include "game/framework/BaseUIMenu.h"
#include "game/services/analytics/AnalyticID.h"

namespace ragtag::ItemPurchase {

/// The price in diamonds, in short form.
std::string PriceText(ItemIngameType type);
/// Adds one to the stock and posts `UpdateData` and `UpdateItem`. With too few diamonds it opens the shop
/// screen with those arguments instead, and gives false.
bool BuyWithDiamonds(ItemIngameType type, const UIArgs& shopArgs);
/// The same for a watched ad. The item is given even if the buyer's screen has gone meanwhile.
void BuyWithAd(ItemIngameType type, AnalyticID::RewardPlaceID place, Callback<> onBought = {});

}  // namespace ragtag::ItemPurchase
