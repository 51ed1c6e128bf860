/// One box of the lottery: its two buttons, its bursting open, and what it pays.
#pragma once

#include "game/meta/rewards/LotteryPopup.h"
#include "game/meta/rewards/Prize.h"

namespace ragtag {

class HeroFigure;
class OwedReward;
class SkeletonGraphic;

class LotterySlotController : public Component {
public:
    Ref<Button> openNormalButton;
    Ref<Button> openWithAdsButton;
    Ref<SkeletonGraphic> boxSkeleton;
    Ref<Entity> textQuestionMark;
    Ref<Entity> rewardItemObj;
    Ref<UIImage> rewardItemIconImage;
    Ref<UIText> rewardItemValueText;
    Ref<Entity> rewardSkinObj;
    Ref<HeroFigure> characterSkeleton;
    /// The boxes of a row appear one after another.
    float appearDelay = 0;

    bool IsOpen() const { return isOpen; }
    /// The prize is the player's from this call on, and is shown once the lid is off. For a skin, `value` is
    /// its index. An open box does nothing.
    void OpenBox(LotteryPopup::TypeItemLottery type, int value, int charID);
    void CloseBox();
    /// Sends off the coins or diamonds that the box still holds, if any.
    void FlyInWinnings();
    void EnableAnimation() { StartRoutine(Appear()); }

    /// The free button alone, the ad button alone, and the change from the one to the other.
    void ShowNomal() { ShowButton(*openNormalButton, *openWithAdsButton); }
    void ShowOnlyAds() { ShowButton(*openWithAdsButton, *openNormalButton); }
    void ShowAdsIfOpenFree() { RestartRoutine("Buttons", SwapButtons()); }

private:
    static void ShowButton(Button& shown, Button& hidden);
    void PayItem(Prize prize);
    void PaySkin(int charID, int skin);
    Routine Reveal(Ref<Entity> display);
    Routine Appear();
    Routine SwapButtons();

    bool isOpen = false;
    Ref<OwedReward> winnings;
};

}  // namespace ragtag
