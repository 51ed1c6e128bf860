/// Offers the skin that was found in the last level: for an ad, or early in the game for nothing.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class HeroFigure;

/// Which skin that is, it reads from `HomePopup::Statics`.
class NewSkinPopup : public BaseUIMenu {
public:
    Ref<Button> noThanksButton;
    /// For an ad.
    Ref<Button> getFreeButton;
    /// For nothing.
    Ref<Button> getButton;
    Ref<UIText> nameText;
    Ref<HeroFigure> figure;

    void OnStart() override;
    void OnEnable() override;

    void GetFreeSkin();
    void GetSkin();
    void CloseButtonClick() { Pop(); }

private:
    Routine ShowNoThanksLater();

    /// The hero's id.
    int characterIndex = 0;
    int skinId = 0;
};

}  // namespace ragtag
