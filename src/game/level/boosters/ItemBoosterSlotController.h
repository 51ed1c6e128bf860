/// One offer of the `BoosterItemPopup`.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class UIImage;
class UIText;

class ItemBoosterSlotController : public Component {
public:
    ItemIngameType itemIngameType = ItemIngameType::None;
    /// What it shows and explains.
    ItemResourceType itemResourceType = ItemResourceType::None;
    Ref<UIImage> itemIconImage;
    Ref<UIText> itemName;

    void UpdateIcon();
    void GetItemAdsButtonClick();
    void InfoButtonClick();
    std::string GetItemNameForTracking() const;

    void OnStart() override { UpdateIcon(); }
};

}  // namespace ragtag
