/*
 * Sells one shop offer, chosen by `itemType`. OfferOf turns that type into a prize and its price
 * from the remote config, and both the labels and the purchase go through it, so they draw on the
 * same fields. A tap then takes one of two ways: an ad, whose callback grants the prize if it was
 * watched, or a payment in diamonds, which must succeed before anything is granted.
 */
#include "game/meta/shop/BuyIAP.h"

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/framework/EventDispatcher.h"
#include "game/meta/Payment.h"
#include "game/meta/rewards/Prize.h"
#include "game/meta/shop/IAPShopPopup.h"
#include "game/services/API.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "game/ui/common/CurrencyUIManager.h"

namespace ragtag {
namespace {

struct Offer {
    Prize prize;
    int diamonds = 0;
    /// Set when an ad is the price.
    std::optional<AnalyticID::RewardPlaceID> ad{};
};

// Built anew at each call, so nothing is kept between showing and buying. A type without a case
// gives no offer, and the component then shows and sells nothing.
std::optional<Offer> OfferOf(BuyIAP::ItemType type) {
    using enum BuyIAP::ItemType;
    using AnalyticID::RewardPlaceID;
    constexpr auto coin = ItemResourceType::Coin;
    const IAPShopConfig& shop = RemoteConfigManager::Instance().iAPShopConfig;
    switch (type) {
        case coinFree:
            return Offer{{coin, shop.BagOfGoldPack}, 0, RewardPlaceID::GetCoinAds};
        case diamonFree:
            return Offer{
                {ItemResourceType::Diamond, shop.HandfulOfDiamond}, 0, RewardPlaceID::GetDiamiondAds};
        case buyBoxOfGoldPack:
            return Offer{{coin, shop.BoxOfGoldPack}, shop.PriceBoxOfGoldPack};
        case buyBigBoxOfGoldPack:
            return Offer{{coin, shop.BigBoxOfGoldPack}, shop.PriceBigBoxOfGoldPack};
        case buyLargeBoxOfGoldPack:
            return Offer{{coin, shop.LargeBoxOfGoldPack}, shop.PriceLargeBoxOfGoldPack};
    }
    return std::nullopt;
}

}  // namespace

void BuyIAP::OnEnable() {
    const std::optional<Offer> offer = OfferOf(itemType);
    if (!offer) return;
    // Only the label of the offer's own currency is written, and a label that is not set is
    // skipped.
    if (UIText* amount = offer->prize.type == ItemResourceType::Coin ? txtAmountCoin : txtAmountDiamon)
        amount->SetText(fmt::format("+{}", offer->prize.amount));
    if (priceText) priceText->SetText(std::to_string(offer->diamonds));
}

// Added at the start rather than in OnEnable, so that showing the offer again does not add a
// second handler.
void BuyIAP::OnStart() { GetEntity().Get<Button>()->onClick.Add(*this, &BuyIAP::ClickBuy); }

void BuyIAP::ClickBuy() {
    const std::optional<Offer> offer = OfferOf(itemType);
    if (!offer) return;
    if (offer->ad) {
        // The prize is copied, as `offer` is gone when the ad ends; the player gets the amount
        // that stood at the tap.
        const auto grantIfWatched = [this, prize = offer->prize](bool watched) {
            if (watched) prize.Grant(*this);
        };
        API::Instance().ShowReward({*this, grantIfWatched}, *offer->ad);
    } else if (Payment::TryPay(Currency::Diamond, offer->diamonds)) {
        offer->prize.Grant(*this);
        PostEvent(EventID::UpdateData, this);
    } else {
        // A refused payment grants nothing and turns the shop to its diamond page.
        IAPShopPopup::I()->SelectPageLerp(CurrencyUIManager::DiamondPage);
    }
}

}  // namespace ragtag
