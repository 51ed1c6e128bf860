/// Shows the icon and description of the `ItemResourceType` that it is pushed with.
#pragma once

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/config/GameTypes.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class DetailItemPopup : public BaseUIMenu {
public:
    Ref<UIText> nameText;
    Ref<UIImage> iconItemImage;
    Ref<UIText> detailText;
    ItemResourceType itemResourceType = ItemResourceType::None;

    void Init(const UIArgs& args) override;
    void CloseClick() { Close(); }
};

}  // namespace ragtag
