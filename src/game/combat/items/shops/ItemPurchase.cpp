/*
 * Sells one item at a time, for diamonds or for a watched ad. Both ways end in AddToStock, which
 * raises the saved stock before it posts the events, so that listeners read the new count.
 */
#include "game/combat/items/shops/ItemPurchase.h"

#include "game/config/GameConfiguration.h"
#include "game/framework/EventDispatcher.h"
#include "game/meta/Payment.h"
#include "game/meta/shop/IAPShopPopup.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/ui/common/AbbrevationUtility.h"

namespace ragtag::ItemPurchase {
namespace {

std::int64_t Price(ItemIngameType type) { return GameConfiguration::PriceShopItemIngame(type, true); }

void AddToStock(ItemIngameType type) {
    GameData& data = *GameData::I();
    data.SetAmountItemIngame(type, 1);
    PostEvent(EventID::UpdateData, &data);
    PostEvent(EventID::UpdateItem, &data);
}

}  // namespace

std::string PriceText(ItemIngameType type) { return AbbrevationUtility::AbbreviateNumber(Price(type)); }

bool BuyWithDiamonds(ItemIngameType type, const UIArgs& shopArgs) {
    if (!Payment::TryPay(Currency::Diamond, Price(type))) {
        IAPShopPopup::Open(shopArgs);
        return false;
    }
    Payment::TrackBalance(Currency::Diamond);
    AddToStock(type);
    return true;
}

void BuyWithAd(ItemIngameType type, AnalyticID::RewardPlaceID place, Callback<> onBought) {
    // Keeps its own copies of the type and callback, as the ad can end after this function has
    // returned.
    const auto grant = [type, onBought = std::move(onBought)](bool watched) {
        if (!watched) return;
        AddToStock(type);
        onBought();
    };
    // Tied to the saved game and not to a screen, so closing the shop does not lose the item.
    API::Instance().ShowReward({*GameData::I(), grant}, place);
}

}  // namespace ragtag::ItemPurchase
