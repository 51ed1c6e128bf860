#include "game/level/results/RevivePopup.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/framework/CanvasManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/services/API.h"

namespace ragtag {
namespace {

constexpr int DeclineShownAt = 2;

float DialShare(int seconds) { return static_cast<float>(seconds) / RevivePopup::timeCountDown; }

}  // namespace

void RevivePopup::OnEnable() {
    API::Instance().ShowBanner();
    PostEvent(EventID::HideWaypoint, this);
    secondsLeft = timeCountDown;
    isAwaitingAd = isReviveEarned = false;
    txt_CountDown->SetText(std::to_string(secondsLeft));
    closeBtn->SetActive(false);
    StartRoutine("CountDown", CountDown());
}

Routine RevivePopup::CountDown() {
    while (secondsLeft > 0) {
        Tween::Kill(*dial);
        Tween::Value(*dial, DialShare(secondsLeft), DialShare(secondsLeft - 1), 1, [this](float share) {
            dial->fillAmount = share;
        }).SetEase(Ease::Linear);
        co_await Seconds(1);
        txt_CountDown->SetText(std::to_string(--secondsLeft));
        co_await Until([] { return !CanvasManager::IsPopupShow(GlobalUIInfo::IAPShopPopup); });
        if (secondsLeft == DeclineShownAt) closeBtn->SetActive(true);
    }
    GiveUp();
}

void RevivePopup::StopCountDown() {
    StopRoutine("CountDown");
    Tween::Kill(*dial);
}

void RevivePopup::ClickBtnRevive() {
    if (std::exchange(isAwaitingAd, true)) return;
    StopCountDown();
    const auto answer = [this](bool watched) {
        isAwaitingAd = false;
        isReviveEarned = watched;
        if (watched) return Close();
        StartRoutine("CountDown", CountDown());
    };
    API::Instance().ShowReward({*this, answer}, AnalyticID::RewardPlaceID::Revive);
}

void RevivePopup::ClickBtnNothank() {
    if (!isAwaitingAd) Close();
}

void RevivePopup::OnClosed() {
    StopCountDown();
    if (isReviveEarned) return Revive();
    GiveUp();
}

void RevivePopup::Revive() {
    ZombieModeManager::Instance().Revive();
    Pop();
    PostEvent(EventID::ContinueGame, this);
    API::Instance().HideBanner();
}

void RevivePopup::GiveUp() {
    const auto& level = ZombieModeManager::Instance();
    if (level.isNewHaveSkinUnlock && level.isFreeSkin) {
        CanvasManager::Push(GlobalUIInfo::NewUnlockItemPopup,
                            {level.idCharForSkin, level.idNewSkinUnlock, false});
    } else {
        CanvasManager::Push(GlobalUIInfo::LosePopup);
    }
    Pop();
}

}  // namespace ragtag
