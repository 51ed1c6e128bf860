/*
 * Fills one achievement view from the manager's designs and states, which share an index, and pays
 * out the reward. Set draws the progress for rows and notices alike, but the details only where
 * Content exists. Claim changes the state, grants the prize, redraws through Set and saves, while
 * a routine slides the row away and puts it last.
 */
#include "game/meta/achievements/UIAchievement.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/EventDispatcher.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/rewards/Prize.h"
#include "game/savegame/GameData.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {
namespace {

constexpr float SlideX = -1200;
constexpr float SlideSeconds = 0.3f;

Prize PrizeOf(const AchievementInfromation& design) {
    // Every type other than Coin is paid in diamonds.
    const bool paysCoins = design.achievementRewardType == AchievementRewardType::Coin;
    return {paysCoins ? ItemResourceType::Coin : ItemResourceType::Diamond,
            static_cast<std::int64_t>(design.rewardValue)};
}

}  // namespace

void UIAchievement::Set(int achievementIndex) {
    index = achievementIndex;
    const auto& manager = AchievementManager::Instance();
    const AchievementInfromation& design = manager.AchievementList.at(index);
    const AchievementState& state = manager.States.at(index);
    // An unachieved spoiler gets only its overlay and message; title, progress and reward are not
    // filled in.
    if (design.Spoiler && !state.Achieved) {
        SpoilerOverlay->SetActive(true);
        SpoilerText->SetText(manager.SpoilerAchievementMessage);
        return;
    }
    Title->SetText(design.DisplayName);
    Icon->SetSprite(design.AchievedIcon);
    ShowProgress(design, state);
    if (Content) ShowDetails(design, state);
}

void UIAchievement::ShowProgress(const AchievementInfromation& design, const AchievementState& state) {
    if (!design.Progression) {
        ProgressBar->sprite = progressBarComplete;
        ProgressBar->fillAmount = state.Achieved ? 1 : 0;
        Percent->SetText(state.Achieved ? "(Achieved)" : "(Locked)");
        return;
    }
    // The progress at the last notification step: with a frequency of 25 and two steps this is 50,
    // even if the exact progress is 60.
    const float noticed = design.NotificationFrequency * static_cast<float>(state.LastProgressUpdate);
    const float underWay = AchievementManager::Instance().ShowExactProgress ? state.Progress : noticed;
    const float shown = state.Achieved ? design.ProgressGoal : underWay;
    ProgressBar->sprite = progressBarNotComplete;
    // Only the bar is clamped. The text repeats the suffix, so 50 of 100 with "%" reads "50% /
    // 100%".
    ProgressBar->fillAmount = Clamp01(shown / design.ProgressGoal);
    Percent->SetText(fmt::format("{0:g}{2} / {1:g}{2}", shown, design.ProgressGoal, design.ProgressSuffix));
}

void UIAchievement::ShowDetails(const AchievementInfromation& design, const AchievementState& state) {
    Description->SetText(design.Description);
    OverlayIcon->SetSprite(design.LockedIcon);
    OverlayIcon->SetActive(design.LockOverlay && !state.Achieved);

    const bool isPaid = state.Achieved && state.Collected;
    RewardContent->SetActive(!isPaid);
    AfterRewardContent->SetActive(isPaid);
    const Prize prize = PrizeOf(design);
    RewardValue->SetText(std::to_string(prize.amount));
    RewardIcon->sprite = IconOf(prize.type);
    ClaimButton->interactable = state.IsClaimable();
}

void UIAchievement::Claim() {
    auto& manager = AchievementManager::Instance();
    if (!manager.States[index].IsClaimable()) return;
    manager.States[index].Collected = true;
    PrizeOf(manager.AchievementList[index]).Grant(*this);
    StartRoutine(SlideToEnd());
    PostEvent(EventID::UpdateData, this);
    // Redraws the row as paid while it is still sliding.
    Set(index);
    // Paid before it is marked paid: a kill between the two files leaves the claim open, never the coins
    // lost. Where the reward cannot be written, the mark waits for it.
    GameData::I()->SaveNow();
    manager.SaveAchievementState();
}

Routine UIAchievement::SlideToEnd() {
    const Vec2 rest = Content->LocalPosition();
    // Tween and wait both run on real time, so they end together even if game time is slowed.
    Tween::MoveLocal(*Content, {SlideX, rest.y}, SlideSeconds).SetEase(Ease::Linear).RealTime();
    co_await RealSeconds(SlideSeconds);
    // Stops the tween before the position is restored, so that a late step cannot move the row
    // away again.
    Tween::Kill(*Content);
    // Last is also among the paid rows, where the popup puts this one when it next builds the
    // list.
    GetEntity().SetAsLastSibling();
    Content->SetLocalPosition(rest);
}

}  // namespace ragtag
