/// The supply crate's machine: four reels spin, and the player takes one prize, the first free or another for
/// an ad.
#pragma once

#include <array>
#include <vector>

#include "game/framework/BaseUIMenu.h"
#include "game/level/boosters/BoosterItemRewardConfig.h"

namespace ragtag {

class BoosterItemSlotMachineSlotController;
class UIText;

/// Opened with no argument, or with true after a boss. It halts the level.
class SlotMachineBoosterItemPopup : public SingletonUI<SlotMachineBoosterItemPopup> {
public:
    static constexpr int ReelCount = 4;
    static constexpr int FreeReel = 0;
    using PrizeTable = std::vector<BoosterItemRewardConfig>;

    Ref<UIText> titleText;
    /// Holds the prize buttons, and whatever else waits for the reels to stop.
    Ref<Entity> choiceObject;
    std::array<Ref<BoosterItemSlotMachineSlotController>, ReelCount> listBoosterItemSlotMachineSlot;
    PrizeTable normalRewardConfig;
    PrizeTable premiumRewardConfig;

    void Init(const UIArgs& args) override;
    /// Marks that reel as the chosen one.
    void CheckSlotClick(int id);
    /// Both claim the chosen reel's prize and close the machine.
    void GetFreeButtonClick();
    void GetAdsButtonClick();
    /// Shows or hides what the prizes do.
    void ShowDetailText();
    /// What that reel stops on, once the machine has started.
    const BoosterItemRewardConfig& PrizeOf(int reel) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnOpened() override;

private:
    void SetDataAnswerForSlotMachine();
    Routine StartReels();
    bool AllReelsDone() const;
    void CheckReels();
    void Claim(bool isFree);
    void GetItem(bool isFree);

    PrizeTable currentNormalRewardConfig;
    PrizeTable currentPremiumRewardConfig;
    std::vector<int> listIdRewardNormal;
    std::array<int, ReelCount> answer{};
    int idClick = FreeReel;
    bool isShowDetailText = false;
};

}  // namespace ragtag
