#include "game/meta/achievements/UIAchievement.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/EventDispatcher.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/ui/common/AddItemEffectManager.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {
namespace {

constexpr int FlyingIcons = 10;
constexpr float SlideX = -1200;
constexpr float SlideSeconds = 0.3f;

ItemResourceType CurrencyOf(const AchievementInfromation& design) {
    return design.achievementRewardType == AchievementRewardType::Coin ? ItemResourceType::Coin
                                                                       : ItemResourceType::Diamond;
}

std::int64_t AmountOf(const AchievementInfromation& design) {
    return static_cast<std::int64_t>(design.rewardValue);
}

}  // namespace

void UIAchievement::Set(int achievementIndex) {
    index = achievementIndex;
    const auto& manager = AchievementManager::Instance();
    const AchievementInfromation& design = manager.AchievementList.at(index);
    const AchievementState& state = manager.States.at(index);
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
    const float noticed = design.NotificationFrequency * static_cast<float>(state.LastProgressUpdate);
    const float underWay = AchievementManager::Instance().ShowExactProgress ? state.Progress : noticed;
    const float shown = state.Achieved ? design.ProgressGoal : underWay;
    ProgressBar->sprite = progressBarNotComplete;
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
    RewardValue->SetText(std::to_string(AmountOf(design)));
    RewardIcon->sprite = IconOf(CurrencyOf(design));
    ClaimButton->interactable = state.IsClaimable();
}

void UIAchievement::Claim() {
    auto& manager = AchievementManager::Instance();
    if (!manager.States[index].IsClaimable()) return;
    manager.States[index].Collected = true;
    const AchievementInfromation& design = manager.AchievementList[index];
    AddItemEffectManager::Instance().ShowItemsUI(CurrencyOf(design), AmountOf(design), FlyingIcons);
    StartRoutine(SlideToEnd());
    PostEvent(EventID::UpdateData, this);
    Set(index);
    manager.SaveAchievementState();
}

Routine UIAchievement::SlideToEnd() {
    const Vec2 rest = Content->LocalPosition();
    Tween::MoveLocal(*Content, {SlideX, rest.y}, SlideSeconds).SetEase(Ease::Linear).RealTime();
    co_await RealSeconds(SlideSeconds);
    Tween::Kill(*Content);
    GetEntity().SetAsLastSibling();
    Content->SetLocalPosition(rest);
}

}  // namespace ragtag
