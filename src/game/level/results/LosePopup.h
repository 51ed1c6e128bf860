/// The screen of a lost level: it pays the coins that were picked up, offers an ad for more, and leads home.
#pragma once

#include <cstdint>

#include "game/level/results/ResultPopup.h"

namespace ragtag {

class OwedReward;

class LosePopup : public ResultPopup {
public:
    Ref<Entity> coinIconRect;
    Ref<UIText> txtCoin;
    Ref<UIText> txtCoinGetXReward;
    Ref<Entity> getXCoinButton;
    /// Both come back to full size when the game regains its focus.
    Ref<Entity> panelContent;
    Ref<Entity> buttonContent;

    void OnEnable() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnApplicationFocus(bool focused) override;

    void GetXRewardClick();
    void UpgradeClick();
    void Replay();

private:
    void InitUI();

    std::int64_t coinValue = 0;
    Ref<OwedReward> owedCoins;
    bool isAwaitingAd = false;
};

}  // namespace ragtag
