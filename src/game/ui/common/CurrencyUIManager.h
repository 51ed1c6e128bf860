/// The buttons of the currency bar: two lead to the shop's pages, the third to the settings.
#pragma once

#include "engine/ui/Button.h"

namespace ragtag {

class CurrencyUIManager : public Component {
public:
    /// The shop's pages, which are also its push argument.
    static constexpr int DiamondPage = 2;
    static constexpr int CoinPage = 3;

    Ref<Button> coinButton;
    Ref<Button> diamondButton;
    /// Not every bar has one.
    Ref<Button> settingButton;

    void OnStart() override;
};

}  // namespace ragtag
