/// Sells one item over the halted level, when its button was pressed with none in stock.
#pragma once

#include "game/config/GameTypes.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class UIImage;
class UIText;

/// Opened with the `ItemIngameType`.
class BuyItemPopup : public BaseUIMenu {
public:
    Ref<UIImage> itemIconImage;
    Ref<UIText> nameText;
    Ref<UIText> detailText;
    Ref<UIText> stockText;
    Ref<UIText> priceTxt;

    void Init(const UIArgs& args) override;
    void PriceButtonClick();
    void AdsButtonClick();
    void CloseButtonClick();

    void OnEnable() override;
    void OnDisable() override;
    void OnClosed() override;

private:
    void ShowStock();

    ItemIngameType typeItemSelected = ItemIngameType::None;
};

}  // namespace ragtag
