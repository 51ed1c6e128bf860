/// After a level: shows the skin that the squad picked up, then leads on to the result screen.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class HeroFigure;

/// Its arguments are the hero's id, the skin index, and a bool: the level was won. The skin is owned already.
class NewUnlockItemPopup : public BaseUIMenu {
public:
    Ref<Button> claimButton;
    Ref<UIText> nameText;
    Ref<HeroFigure> figure;

    void Init(const UIArgs& args) override;
    void OnStart() override { claimButton->onClick.Add(*this, &NewUnlockItemPopup::ClaimButtonClick); }
    void OnEnable() override;
    void OnDisable() override;
    void OnClosed() override;

    void ClaimButtonClick() { Close(); }

private:
    bool isWin = false;
};

}  // namespace ragtag
