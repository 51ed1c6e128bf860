/// The shop screen: pages of offers, on one of which a player lands who is short of coins or diamonds.
#pragma once

#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class ScrollSnapRect2;
class SubInfoPopup;
class UIText;

class IAPShopPopup : public SingletonUI<IAPShopPopup> {
public:
    Ref<ScrollSnapRect2> scrollSnapRect;
    /// The pages of the information panel.
    Ref<ScrollSnapRect2> scrollSnapRect_SP;
    Ref<SubInfoPopup> subInfo;
    /// The amounts leave out the name of their currency.
    bool isPopupIngame = false;
    Ref<UIText> bagOfGoldInfoText;
    Ref<UIText> boxOfGoldInfoText;
    Ref<UIText> bigBoxOfGoldInfoText;
    Ref<UIText> largeBoxOfGoldInfoText;
    Ref<UIText> handfulOfDiamondInfoText;

    /// With a page number, or with nothing for the starting page. A shop that is open already turns to it.
    static void Open(const UIArgs& args = {});

    /// These two jump, and the page must exist.
    void SelectPage(int page);
    void SelectPage_SP(int page);
    void SelectPageLerp(int page);
    void OpenSubPopup();
    void CloseSubPopup();
    void CloseButtonClick() { Close(); }

    void Init(const UIArgs& args) override;
    void OnEnable() override;
    void Pop() override;
    void OnDisable() override;

private:
    int PageFor(const UIArgs& args) const;
    void ShowAmounts();
};

}  // namespace ragtag
