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
    Ref<UIImage> itemIconImage;
    Ref<UIText> itemName;

    void UpdateIcon();
    void GetItemAdsButtonClick();
    void InfoButtonClick();
    std::string GetItemNameForTracking() const;

    void OnEnable() override { UpdateIcon(); }
};

}  // namespace ragtag
