/// The daily reward's screen: a one-time week of gifts, one for each day on which the player comes back.
#pragma once

#include <array>

#include "game/framework/BaseUIMenu.h"
#include "game/meta/rewards/Prize.h"

namespace ragtag {

class Button;
class UIText;

class PopDailyRewardManager : public BaseUIMenu {
public:
    static constexpr int DayCount = 7;
    static constexpr std::array<Prize, DayCount> Gifts{{{ItemResourceType::Coin, 150},
                                                        {ItemResourceType::RocketRain, 1},
                                                        {ItemResourceType::Diamond, 5},
                                                        {ItemResourceType::Shield, 2},
                                                        {ItemResourceType::Coin, 1500},
                                                        {ItemResourceType::Diamond, 10},
                                                        {ItemResourceType::Coin, 2000}}};
    /// The last day adds an item and a skin, or diamonds for a player who has that skin.
    static constexpr Prize LastDayItem{ItemResourceType::Shockware, 1};
    static constexpr int LastDayHero = 0;
    static constexpr int LastDaySkin = 3;
    static constexpr Prize InsteadOfSkin{ItemResourceType::Diamond, 5};

    std::array<Ref<UIText>, DayCount> dayTxt;
    std::array<Ref<UIText>, DayCount> giftTxt;
    /// The marks of a claimed day, and of the one that can be claimed now.
    std::array<Ref<Entity>, DayCount> blackObject;
    std::array<Ref<Entity>, DayCount> canGetObj;
    Ref<UIText> giftTxtShockwareDay7;
    /// Holds `claimButton` and the button that doubles.
    Ref<Entity> listBtn;
    Ref<Entity> claimButton;
    /// The plain claim on the last day's cell.
    Ref<Entity> getstkinBtn;

    void ClaimClick() { Claim(1); }
    void ClaimX2Click();
    void CloseClick();
    /// Grants the next day's gift that many times over.
    void ClaimDaillyReward(int multiplier);
    /// Refreshes the cells.
    void CheckCollectInDay();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanClaim() const;
    void Claim(int multiplier);
    void GrantLastDay(int multiplier);
    Routine ShowClaimButtonLater();
    /// Closes after that many seconds, with the buttons put away at once.
    void Leave(float delay);
    Routine CloseLater(float delay);

    bool isLeaving = false;
};

}  // namespace ragtag
