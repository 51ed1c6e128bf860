/*
 * Draws an item's icon and stock, and turns a click into calls on the shop popup. The item is
 * shown as selected whatever its stock; EquipItem follows with one or more owned,
 * ClickItemNonEquip with none.
 */
#include "game/combat/items/shops/ItemIngameBuySlotController.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/combat/items/shops/ShopItemIngamePopup.h"
#include "game/savegame/GameData.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {

void ItemIngameBuySlotController::Refresh() {
    iconImage->sprite = IconOf(itemType);
    txtAmountItem->SetText(std::to_string(GameData::I()->AmountItemIngame(itemType)));
}

void ItemIngameBuySlotController::SelectButtonClick() {
    ShopItemIngamePopup& shop = *ShopItemIngamePopup::I();
    shop.ShowItemSelected(itemType);
    if (GameData::I()->AmountItemIngame(itemType) > 0) {
        shop.EquipItem(itemType);
    } else {
        shop.ClickItemNonEquip();
    }
}

}  // namespace ragtag
