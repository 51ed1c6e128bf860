#include "game/ui/common/CurrencyUIManager.h"

#include "game/framework/CanvasManager.h"

namespace ragtag {
namespace {

void ShowShopPage(int page) {
    if (!CanvasManager::IsPopupShow(GlobalUIInfo::IAPShopPopup)) CanvasManager::Push(GlobalUIInfo::IAPShopPopup, {page});
}

}  // namespace

void CurrencyUIManager::OnStart() {
    coinButton->onClick.Add([] { ShowShopPage(CoinPage); });
    diamondButton->onClick.Add([] { ShowShopPage(DiamondPage); });
    if (settingButton) settingButton->onClick.Add([] { CanvasManager::Push(GlobalUIInfo::SettingPopup, {false}); });
}

}  // namespace ragtag
