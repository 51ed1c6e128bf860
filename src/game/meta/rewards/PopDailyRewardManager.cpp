/*
 * Fills the seven day cells and hands out the gift of the day that is due. The claim buttons end
 * in Claim, the doubling one after a watched ad; it grants the gift, moves the saved day index on
 * and leaves. Progress lives in `GameData`, while `isLeaving` covers only the present opening:
 * CanClaim reads it, so these buttons claim nothing once the popup is on its way out.
 */
#include "game/meta/rewards/PopDailyRewardManager.h"

#include "engine/ui/UIText.h"
#include "game/meta/characters/HeroRewards.h"
#include "game/meta/rewards/DailyRewardDue.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "platform/Platform.h"

namespace ragtag {
namespace {

constexpr float ClaimButtonDelay = 3;
/// Long enough to see the day ticked off.
constexpr float ClosingDelay = 1.5f;

LocalTime Now() { return Platform::Current().clock->Now(); }

}  // namespace

void PopDailyRewardManager::OnEnable() {
    API::Instance().ShowBanner();
    if (GameData::I()->Day() == 0) GameData::I()->SetFirstDay(DayOfMonth(Now()));
    // Cleared before the cells and buttons are set, because they ask CanClaim, which is false
    // while this is set.
    isLeaving = false;
    CheckCollectInDay();
    listBtn->SetActive(CanClaim());
    getstkinBtn->SetActive(CanClaim());
    StartRoutine(ShowClaimButtonLater());
}

void PopDailyRewardManager::OnDisable() {
    if (API::Exists()) API::Instance().HideBanner();
}

// Holds the plain claim back for 3 seconds, while the doubling button shows along with `listBtn`.
Routine PopDailyRewardManager::ShowClaimButtonLater() {
    claimButton->SetActive(false);
    co_await RealSeconds(ClaimButtonDelay);
    claimButton->SetActive(true);
}

bool PopDailyRewardManager::CanClaim() const { return !isLeaving && IsNewRewardDay(); }

void PopDailyRewardManager::CheckCollectInDay() {
    const int next = GameData::I()->IndexOfDayDaily();
    if (next >= DayCount) return;
    for (int day = 0; day < DayCount; ++day) {
        dayTxt[day]->SetText(fmt::format("Day {}", day + 1));
        giftTxt[day]->SetText(fmt::format("+{}", Gifts[day].amount));
        // With `next` at 2, days 1 and 2 are marked as claimed, and only day 3 can be open.
        blackObject[day]->SetActive(day < next);
        canGetObj[day]->SetActive(day == next && CanClaim());
    }
    giftTxtShockwareDay7->SetText(fmt::format("+{}", LastDayItem.amount));
}

void PopDailyRewardManager::ClaimX2Click() {
    if (!CanClaim()) return;
    const auto claimIfWatched = [this](bool watched) {
        if (watched) Claim(2);
    };
    API::Instance().ShowReward({*this, claimIfWatched}, AnalyticID::RewardPlaceID::X2DailyReward);
}

void PopDailyRewardManager::Claim(int multiplier) {
    // Asked again, since an ad may have run since the tap.
    if (!CanClaim()) return;
    GameData& data = *GameData::I();
    // Has to come before the index moves on, as it looks the gift up by the old one.
    ClaimDaillyReward(multiplier);
    // The index stops at 7, past the last gift: 6 goes to 7, and 7 stays there.
    data.SetIndexOfDayDaily(std::min(data.IndexOfDayDaily(), DayCount - 1) + 1);
    data.SetDayClamReward(DayOfYear(Now()));
    CheckCollectInDay();
    Leave(ClosingDelay);
}

void PopDailyRewardManager::ClaimDaillyReward(int multiplier) {
    GameData& data = *GameData::I();
    const int day = data.IndexOfDayDaily();
    if (day == DayCount - 1) {
        GrantLastDay(multiplier);
    } else if (day >= 0 && day < DayCount) {
        const Prize gift = Gifts[day].Times(multiplier);
        gift.Grant(*this);
        if (gift.type == ItemResourceType::RocketRain) gift.Toast(gift.amount > 1 ? "Rockets" : "Rocket");
        if (gift.type == ItemResourceType::Shield) gift.Toast("Shields");
    }
    data.SetFirstDay(DayOfMonth(Now()));
    data.SetDay(data.Day() + 1);
}

void PopDailyRewardManager::GrantLastDay(int multiplier) {
    GameData& data = *GameData::I();
    // Asked before the skin is unlocked below. The skin itself is not multiplied; a doubled claim
    // gives 10 diamonds in its place, and 4000 coins and 2 Shockware either way.
    if (data.CheckSkinUnlockByCharId(LastDayHero, LastDaySkin)) {
        InsteadOfSkin.Times(multiplier).Grant(*this);
    } else {
        HeroRewards::GrantHero(LastDayHero);
        data.UnlockSkinByIdCharacter(LastDayHero, LastDaySkin);
    }
    Gifts.back().Times(multiplier).Grant(*this);
    LastDayItem.Times(multiplier).Grant(*this);
    HeroRewards::Announce(*this, LastDayHero,
                          {EventID::UpdatePlayerStats, EventID::ChangeSkin, EventID::UpdateData});
}

// Without a claim there is no ticked-off day to wait for, and a popup that lingered without its buttons would
// read as a close button that had not worked.
void PopDailyRewardManager::CloseClick() { Leave(0); }

void PopDailyRewardManager::Leave(float delay) {
    // Only the first call gets through, so closing during the delay after a claim starts no second
    // routine.
    if (std::exchange(isLeaving, true)) return;
    listBtn->SetActive(false);
    getstkinBtn->SetActive(false);
    PostEvent(EventID::UpdateData, this);
    StartRoutine(CloseLater(delay));
}

Routine PopDailyRewardManager::CloseLater(float delay) {
    if (delay > 0) co_await RealSeconds(delay);
    Close();
}

}  // namespace ragtag
