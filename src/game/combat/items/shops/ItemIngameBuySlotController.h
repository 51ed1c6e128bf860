/// One item on the shelf of the item shop.
#pragma once

#include "engine/scene/Component.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class UIImage;
class UIText;

class ItemIngameBuySlotController : public Component {
public:
    ItemIngameType itemType = ItemIngameType::None;
    Ref<UIImage> iconImage;
    Ref<UIText> txtAmountItem;
    /// Shown while this is the selected item.
    Ref<Entity> selectedObject;

    void Refresh();
    /// Selects the item, and puts it into the chosen equip slot if there is any in stock.
    void SelectButtonClick();
};

}  // namespace ragtag
