/*
 * Keeps two pieces of state: the item type whose details are shown and the slot that waits for an
 * item. WaitSetItemPos marks a slot as waiting, EquipItem fills it and ends the wait, and Refresh
 * redraws both slot lists and the details from GameData. The buy buttons only start a purchase for
 * the shown type; while the popup is enabled, UpdateItem is what brings a changed stock back to
 * the screen.
 */
#include "game/combat/items/shops/ShopItemIngamePopup.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/combat/items/shops/ItemIngameBuySlotController.h"
#include "game/combat/items/shops/ItemIngameEquipSlotController.h"
#include "game/combat/items/shops/ItemPurchase.h"
#include "game/framework/EventDispatcher.h"
#include "game/savegame/GameData.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {

void ShopItemIngamePopup::OnEnable() {
    GameData& data = *GameData::I();
    for (const ItemIngameSlotEquipData& slot : data.ListItemIngameSlotEquiped()) {
        if (data.AmountItemIngame(slot.type) <= 0) data.RemoveItemIngameEquiped(slot.type);
    }
    typeItemSelected = ItemIngameType::Heal;
    // A slot may still be waiting from the last time the popup was open, and the next equipped
    // item would go into it.
    ClickItemNonEquip();
    Refresh();
    RegisterListener(EventID::UpdateItem, {*this, &ShopItemIngamePopup::Refresh});
}

void ShopItemIngamePopup::OnDisable() {
    RemoveListener(EventID::UpdateItem, {*this, &ShopItemIngamePopup::Refresh});
}

void ShopItemIngamePopup::Refresh() {
    for (const auto& slot : listItemIngameEquipSlot) slot->Refresh();
    for (const auto& slot : listItemIngameBuySlot) slot->Refresh();
    ShowItemSelected(typeItemSelected);
}

void ShopItemIngamePopup::ShowItemSelected(ItemIngameType type) {
    const ItemIngameInfo* info = GetItemIngameInfo(type);
    // A type without an entry leaves the earlier selection and its details as they were.
    if (!info) return;
    const GameData& data = *GameData::I();
    typeItemSelected = type;
    iconItemSelected->sprite = info->icon;
    txtItemName->SetText(info->nameItem);
    txtDetail->SetText(data.GetItemResourceInfo(ResourceTypeOf(type))->detail);
    txtAmount->SetText(std::to_string(data.AmountItemIngame(type)));
    txtPriceDiamond->SetText(ItemPurchase::PriceText(type));
    for (const auto& slot : listItemIngameBuySlot) slot->selectedObject->SetActive(slot->itemType == type);
}

void ShopItemIngamePopup::WaitSetItemPos(int idslot) {
    idSlot = idslot;
    for (const auto& slot : listItemIngameEquipSlot) slot->eqObject->SetActive(slot->slotID == idSlot);
}

void ShopItemIngamePopup::EquipItem(ItemIngameType type) {
    if (type == ItemIngameType::None || idSlot == NoSlot) return;
    // Taken out first, so that an item moves instead of filling two slots: one in slot 0 that is
    // put into slot 2 leaves slot 0.
    GameData::I()->RemoveItemIngameEquiped(type);
    GameData::I()->SetItemIngameEquip(type, idSlot);
    ClickItemNonEquip();
    Refresh();
}

void ShopItemIngamePopup::BuyDiamondButtonClick() { ItemPurchase::BuyWithDiamonds(typeItemSelected, {}); }

void ShopItemIngamePopup::BuyAdsButtonClick() {
    ItemPurchase::BuyWithAd(typeItemSelected, AnalyticID::RewardPlaceID::GetDiamiondAds);
}

}  // namespace ragtag
