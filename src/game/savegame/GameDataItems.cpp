/// GameData: the stock of usable items and the slots that they are equipped in.
#include "game/savegame/GameData.h"
#include "game/savegame/ListSearch.h"

namespace ragtag {

std::int64_t GameData::AmountItemIngame(ItemIngameType type) const {
    const auto* stock = FindBy(Data.ListItemIngameData, &ItemIngameDataBase::type, type);
    return stock ? stock->amount : 0;
}

// An item without an entry starts at no less than 0, so a delta of -1 stores 0 for it. An existing
// entry takes the delta as it is.
void GameData::SetAmountItemIngame(ItemIngameType type, std::int64_t delta) {
    if (type == ItemIngameType::None) return;
    if (auto* stock = FindBy(Data.ListItemIngameData, &ItemIngameDataBase::type, type)) {
        stock->amount += delta;
    } else {
        Data.ListItemIngameData.push_back({type, std::max<std::int64_t>(delta, 0)});
    }
    Save();
}

// None is ruled out first because an emptied slot keeps its entry with that type, and a search for
// None would find it.
bool GameData::IsItemIngameEquiped(ItemIngameType type) const {
    return type != ItemIngameType::None &&
           FindBy(Data.ListItemIngameSlotEquiped, &ItemIngameSlotEquipData::type, type);
}

ItemIngameType GameData::GetTypeItemInSlot(int slotID) const {
    const auto* slot = FindBy(Data.ListItemIngameSlotEquiped, &ItemIngameSlotEquipData::slotID, slotID);
    return slot ? slot->type : ItemIngameType::None;
}

// An item already in the slot is replaced, and its stock does not change.
void GameData::SetItemIngameEquip(ItemIngameType type, int slotID) {
    if (IsItemIngameEquiped(type)) return;
    if (auto* slot = FindBy(Data.ListItemIngameSlotEquiped, &ItemIngameSlotEquipData::slotID, slotID)) {
        slot->type = type;
    } else {
        Data.ListItemIngameSlotEquiped.push_back({slotID, type});
    }
    Save();
}

// The slot's entry stays in the list and only its type is cleared. The check above the search
// makes sure that there is an entry to change.
void GameData::RemoveItemIngameEquiped(ItemIngameType type) {
    if (!IsItemIngameEquiped(type)) return;
    Store(FindBy(Data.ListItemIngameSlotEquiped, &ItemIngameSlotEquipData::type, type)->type,
          ItemIngameType::None);
}

}  // namespace ragtag
