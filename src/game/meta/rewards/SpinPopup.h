/// The prize wheel's screen: one free spin in each period, and any number more for an ad.
#pragma once

#include <optional>

#include "game/framework/BaseUIMenu.h"
#include "game/meta/rewards/PickerWheel.h"

namespace ragtag {

class HeroFigure;
class OwedReward;

class SpinPopup : public SingletonUI<SpinPopup> {
public:
    Ref<PickerWheel> wheel;
    Ref<Entity> spinButton;
    Ref<Entity> spinAdsButton;
    Ref<Entity> lockClickSpiningPanel;
    /// A hero who only looks on.
    Ref<HeroFigure> skeletonGraphic;

    Ref<Entity> rewardPanel;
    Ref<Entity> rewardPanelChild;
    Ref<Entity> listBtnRewardPanelChild;
    Ref<UIImage> rewardItemIconImage;
    Ref<UIText> rewardItemValueText;
    Ref<Entity> noThanksButton;

    void SpinButtonClick(bool isAds);
    void GetItRewardButtonClick() { Claim(1); }
    void GetX2RewardButtonClick();
    void CloseAnimator();

    void OnEnable() override;

private:
    void GetData();
    void CheckTimeSpin() { RestartRoutine("Countdown", CountDown()); }
    Routine CountDown();
    void SetFreeSpin(bool isFree);
    void RestartTimeSpin();
    void StartSpin();
    void RewardSpin(int index);
    void Claim(int multiplier);
    Routine ShowNoThanksLater();
    Routine PopRewardIn();
    Routine PopRewardOut();
    Routine FoldAndClose();

    SpinInfo itemSpinDataInfo;
    bool isFreeSpin = false;
    /// What the wheel has stopped on, until it is claimed.
    std::optional<ItemSpinInfo> itemReward;
    /// The coins or diamonds of the slice that the wheel turns to, credited as it starts turning.
    Ref<OwedReward> bookedPrize;
    int pieceIndex = 0;
};

}  // namespace ragtag
