#include "game/ui/common/CurrencyUIManager.h"

#include "game/framework/CanvasManager.h"
#include "game/meta/shop/IAPShopPopup.h"

namespace ragtag {
namespace {

void ShowShopPage(int page) {
    if (IAPShopPopup* shop = IAPShopPopup::I(); shop && shop->IsActiveAndEnabled()) {
        shop->SelectPageLerp(page);
    } else {
        CanvasManager::Push(GlobalUIInfo::IAPShopPopup, {page});
    }
}

}  // namespace

void CurrencyUIManager::OnStart() {
    coinButton->onClick.Add([] { ShowShopPage(CoinPage); });
    diamondButton->onClick.Add([] { ShowShopPage(DiamondPage); });
    if (settingButton)
        settingButton->onClick.Add([] { CanvasManager::Push(GlobalUIInfo::SettingPopup, {false}); });
}

}  // namespace ragtag
