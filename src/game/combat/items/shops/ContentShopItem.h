/// A card in a shop that sells one usable item.
#pragma once

#include "engine/scene/Component.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class UIImage;
class UIText;

class ContentShopItem : public Component {
public:
    // Must be set before the card is enabled, because OnEnable draws from it at once.
    ItemIngameType itemType = ItemIngameType::None;
    Ref<UIImage> iconItemSelected;
    Ref<UIText> txtAmountItem;
    Ref<UIText> txtPriceDiamond;
    Ref<UIText> nameText;
    Ref<UIText> detailText;

    void BuyWithDiamondButtonClick();
    void BuyWithAdsButtonClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    // The payment, "diamond" or "ads", becomes the last part of the tracked button name.
    void TrackPurchase(std::string_view payment) const;
};

}  // namespace ragtag
