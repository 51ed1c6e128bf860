/*
 * Takes a card from face down to collected, with the record in itemData deciding what is shown. A
 * tap starts the flip, and the board fills in the record halfway through it. Each watched ad then
 * raises the progress until the claim button replaces the ad button, and a claim marks the record
 * as collected and pays by its type. Changes to progress and collection are written to the saved
 * game before the card is refreshed.
 */
#include "game/meta/rewards/PersonalItemController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/AudioManager.h"
#include "game/meta/characters/HeroFigure.h"
#include "game/meta/characters/HeroRewards.h"
#include "game/meta/rewards/PersonalPopup.h"
#include "game/meta/rewards/Prize.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {
namespace {

constexpr float HalfFlipSeconds = 0.2f;

}  // namespace

// A new deal can catch the card halfway through a flip, so the routine and the tween are stopped
// and the width restored before the new record is shown.
void PersonalItemController::Deal(const std::optional<PersonalItemData>& record) {
    StopAllRoutines();
    Tween::Kill(*cardFlipObj);
    cardFlipObj->SetLocalScale(1);
    itemData = record;
    CheckData();
    UpdateUI(true);
}

void PersonalItemController::CheckData() {
    if (!itemData || itemData->isCollected || itemData->rewardType == PersonalRewardType::ITEM) return;
    GameData& data = *GameData::I();
    // For a skin, rewardID is the hero and rewardValue the skin's index. If the player wins that
    // skin in the lottery while the card stands at 1 of 2 ads, the next deal shows it as
    // collected.
    itemData->isCollected =
        itemData->rewardType == PersonalRewardType::SKIN
            ? data.CheckSkinUnlockByCharId(itemData->rewardID, static_cast<int>(itemData->rewardValue))
            : data.IsCharacterUnlocked(itemData->rewardID);
    if (itemData->isCollected) data.SetPresonalItemData(*itemData);
}

// During a flip the board passes false, and Flip shows the buttons itself once the card has
// finished turning.
void PersonalItemController::UpdateUI(bool isCheckButton) {
    bgCardButton->interactable = !itemData;
    bgCardButton->SetActive(!itemData);
    cardFrontObj->SetActive(itemData.has_value());
    if (isCheckButton) CheckShowButton();
    if (!itemData) return;

    const bool isItem = itemData->rewardType == PersonalRewardType::ITEM;
    itemObj->SetActive(isItem);
    characterOrSkinObj->SetActive(!isItem);
    if (isItem) {
        // The row must exist. The board drops saved cards without one before dealing, and gold
        // rows share the ids of plain rows, which are the ones searched.
        const ItemResourceInfo& item = *board->GetItemResourceInfo(itemData->rewardID);
        titleText->SetText("ITEM");
        nameText->SetText(item.nameItem);
        iconItemImage->sprite = item.icon;
        itemValueText->SetText(std::to_string(itemData->rewardValue));
    } else {
        const bool isSkin = itemData->rewardType == PersonalRewardType::SKIN;
        const int hero = itemData->rewardID;
        const int skin = isSkin ? static_cast<int>(itemData->rewardValue) : 0;
        titleText->SetText(isSkin ? "SKIN" : "HERO");
        nameText->SetText(GameConfiguration::GetNameCharById(hero, skin));
        characterSkeleton->Show(hero, skin);
    }
    UpdateProgressBar();
}

void PersonalItemController::UpdateProgressBar() {
    if (!itemData) return;
    const int needed = PersonalPopup::GetCountAdsProgress(id);
    progressParrentObj->SetActive(!itemData->isCollected);
    // The cast keeps the fraction: 1 of 2 ads fills half the bar, where whole numbers would give
    // 0.
    fillProgressImage->fillAmount = Clamp01(static_cast<float>(itemData->progress) / needed);
    progressValueText->SetText(fmt::format("{}/{}", itemData->progress, needed));
}

// False without a record, which lets GetItButtonClick use itemData after this check.
bool PersonalItemController::IsPaidFor() const {
    return itemData && itemData->progress >= PersonalPopup::GetCountAdsProgress(id);
}

void PersonalItemController::CheckShowButton() {
    const bool isOnOffer = itemData && !itemData->isCollected;
    getAdsButton->SetActive(isOnOffer && !IsPaidFor());
    getItButton->SetActive(isOnOffer && IsPaidFor());
    collectedButton->SetActive(itemData && itemData->isCollected);
}

void PersonalItemController::FlipCard() {
    // The record stays empty for the first half of the flip, so the button is what stops a second
    // tap from starting another.
    if (!itemData && std::exchange(bgCardButton->interactable, false)) StartRoutine(Flip());
}

Routine PersonalItemController::Flip() {
    PlaySound("FlipCard");
    Tween::Scale(*cardFlipObj, {0, 1}, HalfFlipSeconds).SetEase(Ease::Linear);
    co_await Seconds(HalfFlipSeconds);
    Tween::Kill(*cardFlipObj);
    Tween::Scale(*cardFlipObj, 1, HalfFlipSeconds).SetEase(Ease::Linear);
    // The card is edge on at this moment, so its back gives way to the front unseen. The reward is
    // drawn and saved here, not at the tap.
    board->SetDataPersonalItem(*this);
    co_await Seconds(HalfFlipSeconds);
    CheckShowButton();
}

void PersonalItemController::GetAdsButtonClick() {
    const auto countIfWatched = [this](bool watched) {
        // The board may have been cleared while the ad ran.
        if (!watched || !itemData || IsPaidFor()) return;
        ++itemData->progress;
        StoreAndRefresh();
    };
    API::Instance().ShowReward({*this, countIfWatched}, AnalyticID::RewardPlaceID::GetAdsPersonal);
}

void PersonalItemController::StoreAndRefresh() {
    GameData::I()->SetPresonalItemData(*itemData);
    UpdateProgressBar();
    CheckShowButton();
}

void PersonalItemController::GetItButtonClick() {
    // Marks the card as collected before paying, so a second click ends here.
    if (!IsPaidFor() || std::exchange(itemData->isCollected, true)) return;
    StoreAndRefresh();
    switch (itemData->rewardType) {
        case PersonalRewardType::ITEM:
            return ClaimItem();
        case PersonalRewardType::CHARACTER:
            return ClaimHero();
        case PersonalRewardType::SKIN:
            return ClaimSkin();
    }
}

void PersonalItemController::ClaimItem() {
    const Prize prize{board->GetItemResourceInfo(itemData->rewardID)->type, itemData->rewardValue};
    prize.Grant(*this);
    if (prize.type == ItemResourceType::Shockware) prize.Toast("Shockwares");
    if (prize.type == ItemResourceType::Shield) prize.Toast("Shields");
    if (prize.type == ItemResourceType::RocketRain) prize.Toast("Rockets");
    TrackingManager::Instance().TrackEvent(
        "user_get_item_personal", {{"pack_id", prize.type}, {"level", GameData::I()->CurrentLevel()}});
    PostEvent(EventID::UpdateData, this);
}

void PersonalItemController::ClaimHero() {
    const int hero = itemData->rewardID;
    // A hero unlocked elsewhere since the deal is not granted again, though the card now counts as
    // collected.
    if (GameData::I()->IsCharacterUnlocked(hero)) return;
    HeroRewards::GrantHero(hero);
    HeroRewards::CheckAchievements(hero);
    HeroRewards::Announce(*this, hero, {EventID::UpdateData, EventID::UpdatePlayerStats});
    PlaySound("Yeah");
    TrackingManager::Instance().TrackEvent(
        "user_get_skin_personal",
        {{"pack_id", GameConfiguration::GetNameCharById(hero, 0)}, {"level", GameData::I()->CurrentLevel()}});
}

void PersonalItemController::ClaimSkin() {
    HeroRewards::GrantSkin(*this, itemData->rewardID, static_cast<int>(itemData->rewardValue));
    HeroRewards::TrackPack("user_get_skin_personal", itemData->rewardID, 0);
}

}  // namespace ragtag
