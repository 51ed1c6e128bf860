#include "game/level/results/WinPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/meta/achievements/AchivementController.h"
#include "game/meta/characters/HeroFigure.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/VibrationManager.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/ui/common/AbbrevationUtility.h"
#include "game/ui/common/AddItemEffectManager.h"

namespace ragtag {
namespace {

constexpr float SettleSeconds = 0.25f;
constexpr float AdmireSeconds = 1.25f;
constexpr float LoseItDelay = 1;
constexpr float TurningDistance = 0.1f;

bool IsOnlyPopup() { return CanvasManager::GetUIStackCount(eUILayer::Popup) < 2; }

}  // namespace

void WinPopup::OnEnable() {
    API::Instance().ShowBanner();
    InitUI();
    isArrowMoving = true;
    // Booked before the level advances, so that no early close and no quit can lose the pay.
    auto& flyIn = AddItemEffectManager::Instance();
    const auto coins = flyIn.Owe(ItemResourceType::Coin, coinWin);
    StartRoutine(Credit(coins, flyIn.Owe(ItemResourceType::Diamond, diamondWin)));
    loseItBtn->SetActive(false);
    PlaySound("Victory");
    VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
    PostEvent(EventID::HideWaypoint, this);

    ReportWin();
    GameData::I()->SetCurrentLevel(GameData::I()->CurrentLevel() + 1);
    API::Instance().RequestReview();
    AchivementController::AddAchievementProgress("14", 1);
}

void WinPopup::InitUI() {
    ShowSummary();
    hero->skeleton->Play("dance_1", {.loop = true});
    auto& level = ZombieModeManager::Instance();
    coinWin = level.coinCollectEndGame() + PhaseManager::Instance().CoinWinPerLevel();
    diamondWin = PhaseManager::Instance().DiamondPerLevel();
    txt_ValueCoin->SetText(AbbrevationUtility::AbbreviateNumber(coinWin));
    txtValueDiamon->SetText(std::to_string(diamondWin));
    level.ResetCountLose();
    HandOnPrizes();
}

void WinPopup::ReportWin() {
    auto& tracking = TrackingManager::Instance();
    const auto& level = ZombieModeManager::Instance();
    const int number = LevelNumber();
    tracking.TrackEvent("world_end", {{"end_world_id", number}, {"end_world_result_win", number}});
    tracking.TrackEvent("ingame_user_item_use", {{"value", level.usedItemCount}});
    tracking.TrackEvent("ingame_user_mission", {{"value", level.usedMissionCount}});
    if (GameData::I()->CurrentLevel() == GameData::I()->LevelUnlocked())
        tracking.TrackEvent(fmt::format("world_win_{}", number));
}

Routine WinPopup::Credit(Ref<OwedReward> coins, Ref<OwedReward> diamonds) {
    co_await RealSeconds(SettleSeconds);
    co_await Until(IsOnlyPopup);
    co_await RealSeconds(AdmireSeconds);
    co_await Until(IsOnlyPopup);
    auto& flyIn = AddItemEffectManager::Instance();
    flyIn.ShowItemsUIWithPos(coins, *coinStartPos, FlyingIcons, IconStartScale,
                             {*this, [this] { RestartRoutine("ShowLoseIt", ShowLoseIt()); }});
    flyIn.ShowItemsUIWithPos(diamonds, *diamondStartPos, FlyingIcons, IconStartScale);
}

Routine WinPopup::ShowLoseIt() {
    co_await RealSeconds(LoseItDelay);
    // Once the bonus is on its way there is nothing left to decline.
    loseItBtn->SetActive(x2RewardBtn->interactable);
}

void WinPopup::OnApplicationFocus(bool focused) {
    if (!focused) return;
    loseItBtn->SetActive(x2RewardBtn->interactable);
    // An ad can take the focus halfway through an animation; the screen comes back at its full size.
    loseItBtn->Parent()->SetLocalScale(1);
}

int WinPopup::ValueCoinGet() const {
    const float x = arrowTrans->AnchoredPosition().x;
    const auto band = std::ranges::find_if(Bands, [x](const Band& each) { return x <= each.end; });
    return (band == std::end(Bands) ? Bands[0] : *band).multiplier;
}

void WinPopup::OnFrame() {
    if (!isArrowMoving) return;
    Vec2 position = arrowTrans->AnchoredPosition();
    const float end = (isHeadingRight ? max : min)->AnchoredPosition().x;
    position.x = MoveTowards(position.x, end, timeMove * Time::Delta());
    arrowTrans->SetAnchoredPosition(position);
    if (std::abs(position.x - end) < TurningDistance) isHeadingRight = !isHeadingRight;

    x2RewardTxt->SetText("+" + AbbrevationUtility::AbbreviateNumber(coinWin * ValueCoinGet()));
    if (multipleDiamond) x2RewardDiamonTxt->SetText(fmt::format("+{}", diamondWin * ValueCoinGet()));
}

void WinPopup::GetX2RewardClick() {
    if (!std::exchange(isArrowMoving, false)) return;
    const auto answer = [this](bool watched) {
        isArrowMoving = !watched;
        if (watched) PayBonus();
    };
    API::Instance().ShowReward({*this, answer}, AnalyticID::RewardPlaceID::X2RewardWinPopup);
}

void WinPopup::PayBonus() {
    StopRoutine("ShowLoseIt");
    loseItBtn->SetActive(false);
    x2RewardBtn->interactable = false;
    auto& flyIn = AddItemEffectManager::Instance();
    flyIn.ShowItemsUI(ItemResourceType::Coin, coinWin * ValueCoinGet(), FlyingIcons,
                      {*this, &WinPopup::Close});
    if (multipleDiamond)
        flyIn.ShowItemsUI(ItemResourceType::Diamond, diamondWin * ValueCoinGet(), FlyingIcons);
}

void WinPopup::LoseItClick() {
    API::Instance().ShowFull({*this, [this](bool) { Close(); }}, AnalyticID::InterPlaceID::Win);
}

void WinPopup::OnClosed() {
    Pop();
    NextLevel();
}

void WinPopup::NextLevel() { SceneLoadManager::Instance().LoadSceneHome(); }

}  // namespace ragtag
