/// Offers the hero who was rescued in the last level.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class HeroFigure;

/// Which hero that is, it reads from `HomePopup::Statics`.
class NewCharacterPopup : public BaseUIMenu {
public:
    Ref<Button> closeButton;
    Ref<Button> getFreeButton;
    Ref<Button> buyWithDiamondButton;
    Ref<UIText> valueDiamondText;
    Ref<UIText> nameText;
    Ref<HeroFigure> figure;

    void OnStart() override;
    void OnEnable() override;

    void UnlockCharacterDiamond();
    void UnlockCharacterAds();
    void CloseButtonClick() { Pop(); }

private:
    /// The hero's id.
    int characterIndex = 0;
};

}  // namespace ragtag
