#include "game/level/results/LosePopup.h"

#include "engine/ui/UIText.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/meta/characters/HeroFigure.h"
#include "game/services/API.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/ui/common/AbbrevationUtility.h"
#include "game/ui/common/AddItemEffectManager.h"

namespace ragtag {
namespace {

constexpr int BonusFactor = 2;
/// Fewer are not worth an ad.
constexpr std::int64_t FewestCoinsForBonus = 100;

}  // namespace

void LosePopup::OnEnable() {
    API::Instance().ShowBanner();
    InitUI();
    const int number = LevelNumber();
    TrackingManager::Instance().TrackEvent(fmt::format("world_lose_{}", number));
    TrackingManager::Instance().TrackEvent("world_end",
                                           {{"end_world_id", number}, {"end_world_result_lose", number}});
}

void LosePopup::InitUI() {
    ShowSummary();
    hero->skeleton->Play("transform");
    hero->skeleton->Queue("zombie_idle", {.loop = true});

    coinValue = ZombieModeManager::Instance().coinCollectEndGame();
    if (coinValue > 0) owedCoins = AddItemEffectManager::Instance().Owe(ItemResourceType::Coin, coinValue);
    txtCoin->SetText(AbbrevationUtility::AbbreviateNumber(coinValue));
    txtCoinGetXReward->SetText(AbbrevationUtility::AbbreviateNumber(BonusFactor * coinValue));
    getXCoinButton->SetActive(coinValue >= FewestCoinsForBonus);
    ZombieModeManager::Instance().CheckCountLose();
    HandOnPrizes();
}

void LosePopup::OnOpened() {
    AddItemEffectManager::Instance().ShowItemsUIWithPos(owedCoins, *coinIconRect, FlyingIcons,
                                                        IconStartScale);
}

void LosePopup::OnApplicationFocus(bool focused) {
    if (!focused) return;
    panelContent->SetLocalScale(1);
    buttonContent->SetLocalScale(1);
}

void LosePopup::GetXRewardClick() {
    if (std::exchange(isAwaitingAd, true)) return;
    const auto answer = [this](bool watched) {
        isAwaitingAd = false;
        if (!watched) return;
        AddItemEffectManager::Instance().ShowItemsUI(ItemResourceType::Coin, BonusFactor * coinValue,
                                                     FlyingIcons);
        getXCoinButton->SetActive(false);
    };
    API::Instance().ShowReward({*this, answer}, AnalyticID::RewardPlaceID::X2RewardLosePopup);
}

void LosePopup::UpgradeClick() { CanvasManager::Push(GlobalUIInfo::CharacterPopup); }

void LosePopup::Replay() {
    // After an ad the screen goes at once, rather than come back for its closing animation.
    const auto leave = [this](bool wasShown) {
        GameplayMenu::Statics().isHome = true;
        wasShown ? OnClosed() : Close();
    };
    API::Instance().ShowFull({*this, leave}, AnalyticID::InterPlaceID::Lose);
}

void LosePopup::OnClosed() {
    Pop();
    SceneLoadManager::Instance().LoadSceneGamePlay();
}

}  // namespace ragtag
