/// One offer of the shop: coins or diamonds for an ad, or a pack of coins for diamonds.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class UIText;

/// It sits beside a `Button`. Its labels show what is really charged and granted.
class BuyIAP : public Component {
public:
    enum class ItemType {
        coinFree = 7,
        diamonFree,
        buyBoxOfGoldPack,
        buyBigBoxOfGoldPack,
        buyLargeBoxOfGoldPack
    };

    ItemType itemType = ItemType::coinFree;
    // All three are optional.
    Ref<UIText> priceText;
    Ref<UIText> txtAmountCoin;
    Ref<UIText> txtAmountDiamon;

    void ClickBuy();

    void OnEnable() override;
    void OnStart() override;
};

}  // namespace ragtag
