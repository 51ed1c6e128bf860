/// The screen of a won level: it advances the game, pays, and offers an ad that multiplies the pay.
#pragma once

#include <cstdint>

#include "game/level/results/ResultPopup.h"

namespace ragtag {

class Button;
class OwedReward;
class RectTransform;

class WinPopup : public ResultPopup {
public:
    /// A stretch of the arrow's track, which ends at that anchored x.
    struct Band {
        float end;
        int multiplier;
    };
    /// From left to right. Beyond the last the multiplier is that of the first again.
    static constexpr Band Bands[]{{-175, 2}, {-50, 3}, {45, 5}, {172, 3}};

    Ref<Entity> coinStartPos;
    Ref<Entity> diamondStartPos;
    Ref<UIText> txt_ValueCoin;
    Ref<UIText> txtValueDiamon;
    Ref<UIText> x2RewardTxt;
    /// Only needed with `multipleDiamond`.
    Ref<UIText> x2RewardDiamonTxt;
    Ref<Button> x2RewardBtn;
    Ref<Entity> loseItBtn;
    /// The arrow and the ends of its track, all children of one entity.
    Ref<RectTransform> arrowTrans;
    Ref<RectTransform> min;
    Ref<RectTransform> max;
    /// The arrow's speed, in layout units a second.
    float timeMove = 10;
    /// The ad multiplies the diamonds too.
    bool multipleDiamond = false;

    void OnEnable() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnClosed() override;

    /// The multiplier under the arrow.
    int ValueCoinGet() const;
    void GetX2RewardClick();
    void LoseItClick();
    void NextLevel();

private:
    void InitUI();
    static void ReportWin();
    Routine Credit(Ref<OwedReward> coins, Ref<OwedReward> diamonds);
    Routine ShowLoseIt();
    void PayBonus();

    std::int64_t coinWin = 0;
    std::int64_t diamondWin = 0;
    /// False from the tap on the ad button on, unless the ad fails.
    bool isArrowMoving = false;
    bool isHeadingRight = false;
};

}  // namespace ragtag
