/// The lottery screen: a row of closed boxes, one of them free, with a skin as the best prize.
#pragma once

#include <vector>

#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class Button;
class LotterySlotController;
class UIImage;
class UIText;

class LotteryPopup : public BaseUIMenu {
public:
    enum class TypeItemLottery { COIN, DIAMOND, SKIN, SHIELD, SHOCKWARE, ROCKETRAIN };

    struct ItemLotteryConfig {
        /// Its share of all draws, from 0 to 1.
        float rate = 0;
        TypeItemLottery typeItemLottery = TypeItemLottery::COIN;
        /// One of these is paid. A skin has none.
        std::vector<int> valueReward{};
    };

    /// The first row also stands in for a skin when there is none left to win.
    std::vector<ItemLotteryConfig> listItemLotteryConfigs;
    std::vector<Ref<LotterySlotController>> listLottery;
    /// After this many openings the screen closes itself.
    int maxOpenRewardTurn = 4;
    Ref<Entity> bestPrizeSkinShowObj;
    Ref<UIImage> bestPrizeImageDisplayCharacter;
    Ref<UIText> bestPrizeNameText;
    Ref<Button> closeButton;

    /// For an ad, and for free.
    void OpenBoxClick(LotterySlotController& slot);
    void OpenBoxNormalClick(LotterySlotController& slot);
    void CloseButtonClick() { Pop(); }

    void Pop() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasBestPrize() const { return indexChar >= 0 && indexSkin >= 0; }
    void CheckListIDSkinBestPrizeAvailable();
    Routine InitData();
    void SetUpWithAnotherBoxOpen();
    void SetOpenBoxReward(LotterySlotController& slot, bool isAds);
    bool CountTowardsGuarantee();
    const ItemLotteryConfig& RandomRateReward() const;
    Routine ShowCloseButtonLater();
    Routine CloseLater();

    int currentOpenRewardTurn = 0;
    bool hasFreeOpening = false;
    /// The best prize's hero and skin, or -1.
    int indexChar = -1;
    int indexSkin = -1;
};

}  // namespace ragtag
