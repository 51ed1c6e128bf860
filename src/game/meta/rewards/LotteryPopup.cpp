/*
 * Runs one visit to the lottery. Enabling the screen picks a skin to show as the best prize and,
 * after a pause, lays out the boxes. Free and ad openings meet in SetOpenBoxReward, which counts
 * the turn, settles the prize and has the slot pay it. Ads are also counted in the saved game, so
 * progress towards the guaranteed skin outlasts the visit.
 */
#include "game/meta/rewards/LotteryPopup.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/CanvasManager.h"
#include "game/meta/characters/LoadIconByID.h"
#include "game/meta/rewards/LotterySlotController.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace ragtag {
namespace {

constexpr float BoxesDelay = 1;
constexpr float CloseButtonDelay = 3;
constexpr float ClosingDelay = 2.5f;

const LotteryConfig& Config() { return RemoteConfigManager::Instance().lotteryConfig; }

}  // namespace

void LotteryPopup::OnEnable() {
    API::Instance().HideBanner();
    CheckListIDSkinBestPrizeAvailable();
    closeButton->SetActive(false);
    for (const auto& slot : listLottery) slot->SetActive(false);
    StartRoutine(InitData());
}

void LotteryPopup::Pop() {
    for (const auto& slot : listLottery) slot->FlyInWinnings();
    BaseUIMenu::Pop();
}

void LotteryPopup::OnDisable() {
    // The screen may close by itself behind the shop, whose tabs lie where the banner would.
    if (API::Exists() && !CanvasManager::IsPopupShow(GlobalUIInfo::IAPShopPopup))
        API::Instance().ShowBanner();
}

void LotteryPopup::CheckListIDSkinBestPrizeAvailable() {
    const GetNewSkinCharacterData hero = Random::Game().Pick(GameData::I()->ListSkinCharacterCanGetNew());
    const bool isAvailable = !hero.listIdSkinGetNew.empty();
    indexChar = isAvailable ? hero.characterID : -1;
    indexSkin = isAvailable ? Random::Game().Pick(hero.listIdSkinGetNew) : -1;
    bestPrizeSkinShowObj->SetActive(isAvailable);
    if (!isAvailable) return;
    bestPrizeImageDisplayCharacter->sprite =
        &LoadIconByID::Instance().GetIconByCharacter(indexChar, indexSkin);
    bestPrizeNameText->SetText(GameConfiguration::GetNameCharById(indexChar, indexSkin));
}

Routine LotteryPopup::InitData() {
    co_await Seconds(BoxesDelay);
    closeButton->interactable = true;
    currentOpenRewardTurn = 0;
    hasFreeOpening = Config().FreeLotteryFirstOpen;
    for (const auto& slot : listLottery) {
        slot->SetActive(true);
        // CloseBox stops the slot's routines and turns both buttons on, so it has to come before
        // the appearance starts and before one button is chosen.
        slot->CloseBox();
        slot->EnableAnimation();
        hasFreeOpening ? slot->ShowNomal() : slot->ShowOnlyAds();
    }
    // With a free opening the close button stays hidden until that box is opened;
    // OpenBoxNormalClick then starts the wait.
    if (!hasFreeOpening) co_await ShowCloseButtonLater();
}

void LotteryPopup::OpenBoxClick(LotterySlotController& slot) {
    const auto openIfWatched = [this, &slot](bool watched) {
        if (watched) SetOpenBoxReward(slot, true);
    };
    API::Instance().ShowReward({*this, openIfWatched}, AnalyticID::RewardPlaceID::LotteryOpenBoxAds);
}

void LotteryPopup::OpenBoxNormalClick(LotterySlotController& slot) {
    // Spends the free opening at once, so a click on a second box before its button has changed
    // gives nothing.
    if (!std::exchange(hasFreeOpening, false)) return;
    SetOpenBoxReward(slot, false);
    StartRoutine(ShowCloseButtonLater());
    SetUpWithAnotherBoxOpen();
}

void LotteryPopup::SetUpWithAnotherBoxOpen() {
    for (const auto& slot : listLottery) {
        if (!slot->IsOpen()) slot->ShowAdsIfOpenFree();
    }
}

void LotteryPopup::SetOpenBoxReward(LotterySlotController& slot, bool isAds) {
    if (slot.IsOpen()) return;
    // Comes before the guarantee check, which can set the turns back to zero and so hide that the
    // last one was reached.
    if (++currentOpenRewardTurn >= maxOpenRewardTurn) RestartRoutine("Close", CloseLater());
    // The count has a side effect and goes first: an ad counts even when there is no skin to win.
    if (isAds && CountTowardsGuarantee() && HasBestPrize()) {
        slot.OpenBox(TypeItemLottery::SKIN, indexSkin, indexChar);
        indexChar = indexSkin = -1;
        return;
    }
    const ItemLotteryConfig* row = &RandomRateReward();
    if (row->typeItemLottery == TypeItemLottery::SKIN) {
        if (HasBestPrize()) return slot.OpenBox(TypeItemLottery::SKIN, indexSkin, indexChar);
        row = &listItemLotteryConfigs.front();
    }
    slot.OpenBox(row->typeItemLottery, Random::Game().Pick(row->valueReward), 0);
}

/// Counts one opening for an ad. True when it has earned the best prize, and the counting starts over.
bool LotteryPopup::CountTowardsGuarantee() {
    GameData& data = *GameData::I();
    const int needed = Config().MaxCountAdsRewardSkin;
    if (data.CountRewardLottery() < needed) data.SetCountRewardLottery(data.CountRewardLottery() + 1);
    // With four turns, a free box and three ads reach the last turn, and that third ad earns the
    // prize however low the saved count is. A saved count of 9 with 10 needed earns it on any
    // turn.
    if (currentOpenRewardTurn != maxOpenRewardTurn && data.CountRewardLottery() < needed) return false;
    currentOpenRewardTurn = 0;
    data.SetCountRewardLottery(0);
    return true;
}

// With rates 0.5, 0.3 and 0.2, a draw of 0.6 passes the first sum, 0.5, and stops at the second,
// 0.8. Should the rates add up to less than the draw, the first row is paid.
const LotteryPopup::ItemLotteryConfig& LotteryPopup::RandomRateReward() const {
    const float draw = Random::Value();
    float sum = 0;
    for (const ItemLotteryConfig& row : listItemLotteryConfigs) {
        sum += row.rate;
        if (draw < sum) return row;
    }
    return listItemLotteryConfigs.front();
}

Routine LotteryPopup::ShowCloseButtonLater() {
    closeButton->SetActive(false);
    co_await Seconds(CloseButtonDelay);
    closeButton->SetActive(true);
}

Routine LotteryPopup::CloseLater() {
    closeButton->interactable = false;
    co_await Seconds(ClosingDelay);
    closeButton->interactable = true;
    Pop();
}

}  // namespace ragtag
