/// One equip slot of the item shop. Its item takes the level's item button of the same number.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class UIImage;
class UIText;

class ItemIngameEquipSlotController : public Component {
public:
    int slotID = 0;
    Ref<UIImage> iconImage;
    /// Shown in place of the icon.
    Ref<Entity> emptyObject;
    Ref<UIText> amountItemText;
    /// The highlight of the slot that waits for an item.
    Ref<Entity> eqObject;

    /// Shows what the saved game has in this slot.
    void Refresh();
    void EquipButtonClick();
};

}  // namespace ragtag
