/// The home screen's item shop: it sells usable items and puts them into the equip slots.
#pragma once

#include <vector>

#include "game/combat/items/ItemIngameData.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class ItemIngameBuySlotController;
class ItemIngameEquipSlotController;
class UIImage;
class UIText;

class ShopItemIngamePopup : public SingletonUI<ShopItemIngamePopup> {
public:
    std::vector<Ref<ItemIngameBuySlotController>> listItemIngameBuySlot;
    std::vector<Ref<ItemIngameEquipSlotController>> listItemIngameEquipSlot;
    Ref<UIImage> iconItemSelected;
    Ref<UIText> txtItemName;
    Ref<UIText> txtDetail;
    Ref<UIText> txtAmount;
    Ref<UIText> txtPriceDiamond;

    void ShowItemSelected(ItemIngameType type);
    /// The next item that is tapped goes into this slot.
    void WaitSetItemPos(int idslot);
    /// Does nothing while no slot waits.
    void EquipItem(ItemIngameType type);
    /// No slot waits any more.
    void ClickItemNonEquip() { WaitSetItemPos(NoSlot); }
    const ItemIngameInfo* GetItemIngameInfo(ItemIngameType type) const {
        return ItemIngameData::Get().Find(type);
    }

    void BuyDiamondButtonClick();
    void BuyAdsButtonClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int NoSlot = -1;

    void Refresh();

    ItemIngameType typeItemSelected = ItemIngameType::Heal;
    int idSlot = NoSlot;
};

}  // namespace ragtag
