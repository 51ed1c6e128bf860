/*
 * Takes the player from the tap on a spin button to the claim. Spin picks the slice and its prize
 * is booked at once in `bookedPrize`; when the wheel stops, RewardSpin copies the slice to
 * `itemReward` and opens the reward panel, and Claim empties both and shows the prize. A filled
 * `itemReward` thus means a prize that waits for its claim, and no spin starts until it is empty.
 * Beside this, a countdown from the saved time stamp decides which of the two spin buttons is
 * shown.
 */
#include "game/meta/rewards/SpinPopup.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIText.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/meta/characters/HeroFigure.h"
#include "game/meta/rewards/Prize.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/ResetTimer.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "game/ui/common/AbbrevationUtility.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {
namespace {

constexpr int FirstOnlooker = 2;
constexpr int LastOnlooker = 8;
constexpr int SkinCount = 4;
constexpr float NoThanksDelay = 3;
constexpr float FoldSeconds = 0.25f;

// Parts swell to 120 percent of their size on the way in and out, so each pop takes 0.2 + 0.05 =
// 0.25 seconds.
constexpr float Overshoot = 1.2f;
constexpr float GrowSeconds = 0.2f;
constexpr float SettleSeconds = 0.05f;

Routine ScaleTo(Ref<Entity> part, float scale, float seconds) {
    // A tween still running on the part would pull against the new one. The wait below lasts as
    // long as the tween, so calls in a row play one after the other.
    Tween::Kill(*part);
    Tween::Scale(*part, scale, seconds).SetEase(Ease::Linear);
    co_await Seconds(seconds);
}

Routine PopIn(Ref<Entity> part) {
    co_await ScaleTo(part, Overshoot, GrowSeconds);
    co_await ScaleTo(part, 1, SettleSeconds);
}

Routine PopOut(Ref<Entity> part) {
    co_await ScaleTo(part, Overshoot, SettleSeconds);
    co_await ScaleTo(part, 0, GrowSeconds);
}

/// Empty for what gets no toast.
std::string_view ToastName(ItemResourceType type) {
    switch (type) {
        case ItemResourceType::Heal:
            return "Heal";
        case ItemResourceType::Shockware:
            return "Shockware";
        case ItemResourceType::BlackHole:
            return "Black Hole";
        case ItemResourceType::FreezeArea:
            return "Freeze";
        case ItemResourceType::Shield:
            return "Shield";
        case ItemResourceType::RocketRain:
            return "Rocket";
        default:
            return {};
    }
}

const SpinConfig2& Config() { return RemoteConfigManager::Instance().spinConfig2; }

}  // namespace

void SpinPopup::OnEnable() {
    itemReward.reset();
    rewardPanel->SetActive(false);
    lockClickSpiningPanel->SetActive(false);

    GetData();
    // A wheel not yet built has 0 pieces, so the first filled list builds it. With the same count,
    // the slices are only refreshed and grow out of the hub again.
    if (wheel->PieceCount() == std::ssize(itemSpinDataInfo.listItemSpin)) {
        wheel->UpdateData(itemSpinDataInfo);
        wheel->StartFX();
    } else {
        wheel->SetData(itemSpinDataInfo);
    }
    CheckTimeSpin();

    // The upper bound is left out of the draw, hence the + 1: heroes 2 to 8, and skins 0 to 3.
    const int onlooker = Random::Cosmetic().Range(FirstOnlooker, LastOnlooker + 1);
    skeletonGraphic->Show(onlooker, Random::Cosmetic().Range(0, SkinCount));
}

void SpinPopup::GetData() {
    const SpinConfig2& config = Config();
    // A config with a problem leaves the earlier slices in place, which is why the list is cleared
    // only after this.
    if (!config.Problem().empty()) return;
    itemSpinDataInfo.listItemSpin.clear();
    for (size_t i = 0; i < config.ListTypeSpin.size(); ++i) {
        itemSpinDataInfo.listItemSpin.push_back({static_cast<ItemResourceType>(config.ListTypeSpin[i]),
                                                 config.ListValueSpin[i], config.ListPercentageSpin[i]});
    }
}

// It asks the clock at every step, so time spent in the background counts too, and so does a clock put
// back meanwhile.
Routine SpinPopup::CountDown() {
    while (true) {
        if (const auto restarted = ResetTimer::RestartIfAhead(GameData::I()->TimeSpin()))
            GameData::I()->SetTimeSpin(*restarted);
        // Once the spin is due the routine ends, and RestartTimeSpin has to start it again for the
        // next period.
        if (ResetTimer::IsDue(GameData::I()->TimeSpin(), Config().TimeResetSpin)) break;
        SetFreeSpin(false);
        const float timeRemaining =
            ResetTimer::SecondsLeft(GameData::I()->TimeSpin(), Config().TimeResetSpin);
        wheel->SetNotifText(AbbrevationUtility::AbbrevationTimeHMS(timeRemaining));
        co_await RealSeconds(1);
    }
    SetFreeSpin(true);
    wheel->SetNotifText("Ready");
}

void SpinPopup::SetFreeSpin(bool isFree) {
    isFreeSpin = isFree;
    spinButton->SetActive(isFree);
    spinAdsButton->SetActive(!isFree);
}

void SpinPopup::RestartTimeSpin() {
    // Stamped first, because the countdown restarted below measures from the saved time.
    GameData::I()->SetTimeSpin(ResetTimer::Stamp());
    PostEvent(EventID::UpdateData, this);
    CheckTimeSpin();
}

void SpinPopup::SpinButtonClick(bool isAds) {
    if (wheel->IsSpinning() || itemReward || !(isAds || isFreeSpin)) return;
    // Stays up through the ad and the spin, until the wheel stops. If no spin follows the ad, the
    // callback takes it down.
    lockClickSpiningPanel->SetActive(true);
    if (!isAds) {
        RestartTimeSpin();
        return StartSpin();
    }
    const auto spinIfWatched = [this](bool watched) {
        // The popup may have been closed while the ad ran, and then no spin starts.
        if (watched && IsActiveAndEnabled()) return StartSpin();
        lockClickSpiningPanel->SetActive(false);
    };
    API::Instance().ShowReward({*this, spinIfWatched}, AnalyticID::RewardPlaceID::SpinAds);
}

void SpinPopup::StartSpin() {
    wheel->OnSpinStart([] { Log::Info("Spinning... please wait!!!"); });
    wheel->OnSpinEnd({*this, [this](const WheelPiece& piece) {
                          pieceIndex = piece.Index;
                          RewardSpin(pieceIndex);
                          lockClickSpiningPanel->SetActive(false);
                          Log::Info("Completed spin");
                      }});
    // Comes after the callbacks, which serve the next spin only, and before TurningTo is read,
    // since the slice is picked here.
    wheel->Spin();
    // The prize is the player's from the tap on, in the same write as the spin that it costs.
    const ItemSpinInfo& landing = itemSpinDataInfo.listItemSpin.at(wheel->TurningTo());
    bookedPrize = Prize{landing.itemType, landing.rewardValue}.Book();
}

void SpinPopup::RewardSpin(int index) {
    itemReward = itemSpinDataInfo.listItemSpin.at(index);
    rewardItemIconImage->sprite = IconOf(itemReward->itemType);
    rewardItemValueText->SetText(AbbrevationUtility::AbbreviateNumber(itemReward->rewardValue));
    rewardPanel->SetActive(true);
    // PopRewardOut runs under the same name, so a quick claim replaces the growing panel's routine
    // instead of running beside it.
    RestartRoutine("Reward panel", PopRewardIn());
    RestartRoutine("No thanks", ShowNoThanksLater());
    PlaySound("SuccessReward");
}

Routine SpinPopup::ShowNoThanksLater() {
    noThanksButton->SetActive(false);
    co_await Seconds(NoThanksDelay);
    noThanksButton->SetActive(true);
}

void SpinPopup::GetX2RewardButtonClick() {
    if (!itemReward) return;
    const auto claimIfWatched = [this](bool watched) {
        if (watched) Claim(2);
    };
    API::Instance().ShowReward({*this, claimIfWatched}, AnalyticID::RewardPlaceID::X2SpinReward);
}

void SpinPopup::Claim(int multiplier) {
    if (!itemReward) return;
    const Prize won{itemReward->itemType, itemReward->rewardValue};
    // Emptied before anything is handed out, so a second claim, say from an ad that ends late,
    // stops at the check above.
    itemReward.reset();
    // One share was booked as the spin began, so only the extra ones are added. For 500 coins
    // doubled, the loop runs once and books 500 more, and the prize shown is 1000.
    for (int more = 1; more < multiplier; ++more) bookedPrize = won.Book(bookedPrize);
    const Prize prize = won.Times(multiplier);
    prize.Show(*this, std::exchange(bookedPrize, nullptr));
    if (const std::string_view name = ToastName(prize.type); !name.empty())
        prize.Toast(fmt::format("{} {}", name, prize.amount > 1 ? "items" : "item"));
    wheel->UpdateDisplay(pieceIndex);
    RestartRoutine("Reward panel", PopRewardOut());
    PostEvent(EventID::UpdateData, this);
}

Routine SpinPopup::PopRewardIn() {
    rewardPanelChild->SetLocalScale(0);
    listBtnRewardPanelChild->SetLocalScale(0);
    co_await PopIn(rewardPanelChild);
    co_await PopIn(listBtnRewardPanelChild);
}

Routine SpinPopup::PopRewardOut() {
    lockClickSpiningPanel->SetActive(true);
    // The claim may have cut PopRewardIn short, so both parts start from full size.
    rewardPanelChild->SetLocalScale(1);
    listBtnRewardPanelChild->SetLocalScale(1);
    co_await PopOut(listBtnRewardPanelChild);
    co_await PopOut(rewardPanelChild);
    rewardPanel->SetActive(false);
    lockClickSpiningPanel->SetActive(false);
}

void SpinPopup::CloseAnimator() {
    if (!wheel->IsSpinning()) StartRoutine(FoldAndClose());
}

Routine SpinPopup::FoldAndClose() {
    lockClickSpiningPanel->SetActive(true);
    wheel->CloseFX();
    // Gives the slices a quarter of a second to shrink into the hub before the popup goes.
    co_await Seconds(FoldSeconds);
    Close();
}

}  // namespace ragtag
