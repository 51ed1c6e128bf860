/*
 * Draws the card of one item and sells a single piece per purchase, for diamonds or for an ad.
 * Both buttons go through ItemPurchase, whose UpdateItem event calls Refresh, so the click
 * handlers leave the texts alone. A purchase that went through is then passed to TrackPurchase.
 */
#include "game/combat/items/shops/ContentShopItem.h"

#include <cctype>

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/combat/items/ItemIngameData.h"
#include "game/combat/items/shops/ItemPurchase.h"
#include "game/framework/EventDispatcher.h"
#include "game/savegame/GameData.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/ui/common/CurrencyUIManager.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {
namespace {

std::string InCapitals(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

void ContentShopItem::OnEnable() {
    RegisterListener(EventID::UpdateItem, {*this, &ContentShopItem::Refresh});
    // Catches up with stock that changed while the card was disabled and not listening.
    Refresh();
}

void ContentShopItem::OnDisable() { RemoveListener(EventID::UpdateItem, {*this, &ContentShopItem::Refresh}); }

void ContentShopItem::Refresh() {
    const GameData& data = *GameData::I();
    txtPriceDiamond->SetText(ItemPurchase::PriceText(itemType));
    txtAmountItem->SetText(fmt::format("x{}", data.AmountItemIngame(itemType)));
    if (const ItemResourceInfo* entry = data.GetItemResourceInfo(ResourceTypeOf(itemType))) {
        iconItemSelected->sprite = entry->icon;
        nameText->SetText(InCapitals(entry->nameItem));
        detailText->SetText(entry->detail);
    }
}

void ContentShopItem::BuyWithDiamondButtonClick() {
    // False means that too few diamonds were left and the shop has opened, so nothing is tracked.
    if (ItemPurchase::BuyWithDiamonds(itemType, {CurrencyUIManager::DiamondPage})) TrackPurchase("diamond");
}

void ContentShopItem::BuyWithAdsButtonClick() {
    // The ad's outcome comes later, so tracking waits in the callback and is skipped if the ad was
    // not watched.
    ItemPurchase::BuyWithAd(itemType, AnalyticID::RewardPlaceID::GetDiamiondAds,
                            {*this, [this] { TrackPurchase("ads"); }});
}

void ContentShopItem::TrackPurchase(std::string_view payment) const {
    // Other kinds are not tracked. A rocket rain bought with an ad sends "buy_missile_ads".
    if (itemType != ItemIngameType::RocketRain && itemType != ItemIngameType::Heal) return;
    const std::string button =
        fmt::format("buy_{}_{}", itemType == ItemIngameType::Heal ? "heal" : "missile", payment);
    TrackingManager::Instance().TrackEvent("screen_follow", {{"UI_ShopItem", button}});
}

}  // namespace ragtag
