/*
 * Takes prices from the saved coins or diamonds and sends a player who is short to the matching
 * shop page. PayOrOpenShop joins the steps, and the currency picks the balance, page and analytics
 * event in each.
 */
#include "game/meta/Payment.h"

#include "game/meta/shop/IAPShopPopup.h"
#include "game/savegame/GameData.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/ui/common/CurrencyUIManager.h"

namespace ragtag::Payment {

std::int64_t Balance(Currency currency) {
    return currency == Currency::Coin ? GameData::I()->Coin() : GameData::I()->Diamond();
}

bool TryPay(Currency currency, std::int64_t price) {
    // The difference is signed, so a balance of 50 against a price of 80 gives -30 and is refused.
    // A price equal to the balance leaves 0 and is paid.
    const std::int64_t left = Balance(currency) - price;
    if (left < 0) return false;
    if (currency == Currency::Coin) {
        GameData::I()->SetCoin(left);
    } else {
        GameData::I()->SetDiamond(left);
    }
    return true;
}

void OpenShop(Currency currency) {
    const int page =
        currency == Currency::Coin ? CurrencyUIManager::CoinPage : CurrencyUIManager::DiamondPage;
    IAPShopPopup::Open({page});
}

void TrackBalance(Currency currency) {
    const bool coins = currency == Currency::Coin;
    TrackingManager::Instance().TrackEvent(coins ? "coin_tracking" : "diamond_tracking",
                                           {{coins ? "current_coin" : "current_diamond", Balance(currency)}});
}

bool PayOrOpenShop(Currency currency, std::int64_t price) {
    if (!TryPay(currency, price)) {
        OpenShop(currency);
        return false;
    }
    // Comes after the payment, so the event carries what is left.
    TrackBalance(currency);
    return true;
}

}  // namespace ragtag::Payment
