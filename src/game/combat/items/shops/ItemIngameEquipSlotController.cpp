/*
 * Draws an equip slot from the saved game and passes clicks to the shop popup by slot number. It
 * keeps no item itself.
 */
#include "game/combat/items/shops/ItemIngameEquipSlotController.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/combat/items/shops/ShopItemIngamePopup.h"
#include "game/savegame/GameData.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {

void ItemIngameEquipSlotController::Refresh() {
    const GameData& data = *GameData::I();
    const ItemIngameType itemType = data.GetTypeItemInSlot(slotID);
    const bool filled = itemType != ItemIngameType::None;
    iconImage->sprite = IconOf(itemType);
    iconImage->SetActive(filled);
    emptyObject->SetActive(!filled);
    // An empty slot shows no number, while an equipped item that has run out shows 0.
    amountItemText->SetText(filled ? std::to_string(data.AmountItemIngame(itemType)) : "");
}

void ItemIngameEquipSlotController::EquipButtonClick() { ShopItemIngamePopup::I()->WaitSetItemPos(slotID); }

}  // namespace ragtag
