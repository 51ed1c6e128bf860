/*
 * Gives each button its click handler once at the start; only the settings button may be unset, so
 * it alone is tested first.
 */
#include "game/ui/common/CurrencyUIManager.h"

#include "game/framework/CanvasManager.h"
#include "game/meta/shop/IAPShopPopup.h"

namespace ragtag {

void CurrencyUIManager::OnStart() {
    coinButton->onClick.Add([] { IAPShopPopup::Open({CoinPage}); });
    diamondButton->onClick.Add([] { IAPShopPopup::Open({DiamondPage}); });
    if (settingButton)
        settingButton->onClick.Add([] { CanvasManager::Push(GlobalUIInfo::SettingPopup, {false}); });
}

}  // namespace ragtag
