/*
 * Fills the labels and the icon from the catalogue entry of the kind it is pushed with.
 */
#include "game/ui/common/DetailItemPopup.h"

#include "game/savegame/GameData.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {

void DetailItemPopup::Init(const UIArgs& args) {
    itemResourceType = args.At<ItemResourceType>(0);
    const ItemResourceInfo* info = GameData::I()->GetItemResourceInfo(itemResourceType);
    // A kind without an entry leaves the labels and icon untouched.
    if (!info) return;
    nameText->SetText(info->nameItem);
    iconItemImage->sprite = info->icon;
    detailText->SetText(info->detail);
}

}  // namespace ragtag
