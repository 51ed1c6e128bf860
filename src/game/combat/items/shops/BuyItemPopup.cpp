/*
 * Pauses the level while open, shows one item with its price and stock, and hands purchases to
 * ItemPurchase. Init stores the item type that the buttons and ShowStock work from. A purchase
 * posts UpdateItem, which calls ShowStock, so the popup stays open and can sell another.
 */
#include "game/combat/items/shops/BuyItemPopup.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/combat/items/ItemIngameData.h"
#include "game/combat/items/shops/ItemPurchase.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/ui/common/CurrencyUIManager.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {

void BuyItemPopup::OnEnable() {
    API::Instance().ShowBanner();
    PostEvent(EventID::PauseGame, this);
    RegisterListener(EventID::UpdateItem, {*this, &BuyItemPopup::ShowStock});
}

void BuyItemPopup::OnDisable() {
    RemoveListener(EventID::UpdateItem, {*this, &BuyItemPopup::ShowStock});
    // The API may be gone by now, for instance while the game shuts down, so it is asked for just
    // when it exists.
    if (API::Exists()) API::Instance().HideBanner();
}

void BuyItemPopup::Init(const UIArgs& args) {
    typeItemSelected = args.At<ItemIngameType>(0);
    if (const auto* entry = ItemResourceData::Get().GetInfoByType(ResourceTypeOf(typeItemSelected))) {
        itemIconImage->sprite = entry->icon;
        nameText->SetText(entry->nameItem);
        detailText->SetText(entry->detail);
    }
    priceTxt->SetText(ItemPurchase::PriceText(typeItemSelected));
    ShowStock();
}

void BuyItemPopup::ShowStock() {
    stockText->SetText(fmt::format("You have {}", GameData::I()->AmountItemIngame(typeItemSelected)));
}

void BuyItemPopup::PriceButtonClick() {
    // The result is not needed: with too few diamonds the call itself opens the shop at the
    // diamond page.
    ItemPurchase::BuyWithDiamonds(typeItemSelected, {CurrencyUIManager::DiamondPage});
}

void BuyItemPopup::AdsButtonClick() {
    // Passes no callback, since UpdateItem already refreshes the stock text once the item is
    // granted.
    ItemPurchase::BuyWithAd(typeItemSelected, AnalyticID::RewardPlaceID::GetItemAdsIngame);
}

void BuyItemPopup::CloseButtonClick() {
    // The level stays halted for as long as this screen is open, and then for the countdown.
    PostEvent(EventID::ContinueGame, this);
    Close();
}

void BuyItemPopup::OnClosed() {
    GamePlayUI::Instance().StartCountdown();
    BaseUIMenu::OnClosed();
}

}  // namespace ragtag
