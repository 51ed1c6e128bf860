/*
 * Runs one hero's upgrade card: it shows level, damage and prices, and sells levels or the hero.
 * `CheckCharacterUnlock` fetches `charConfig` and `characterData`, on which the other methods
 * rely; a null `characterData` means that the hero is not owned. Purchases do not redraw the card
 * directly: they change the save data and then `Celebrate` posts events, which this card and its
 * neighbours listen to while enabled.
 */
#include "game/meta/characters/UpgradeCharacter.h"

#include "engine/tween/Tween.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/AudioManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/meta/Payment.h"
#include "game/meta/characters/HeroRewards.h"
#include "game/meta/characters/LoadIconByID.h"
#include "game/meta/characters/SparkleBurst.h"
#include "game/meta/home/UpgradeTutorial.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/ui/common/AbbrevationUtility.h"

namespace ragtag {
namespace {

using AbbrevationUtility::AbbreviateNumber;

constexpr float BounceScale = 1.3f;
constexpr float BounceSeconds = 0.35f;

}  // namespace

// `id` is a place in the roster and `idCharacter` the hero found there; a place outside the roster
// throws.
void UpgradeCharacter::OnCreate() { idCharacter = GameConfiguration::listIDCharacter.at(id); }

void UpgradeCharacter::OnStart() {
    buyCoinBtn->onClick.Add(*this, &UpgradeCharacter::CoinUpgradeStats);
    buyDiamondBtn->onClick.Add(*this, &UpgradeCharacter::DiamondUpgradeStats);
    buyAdsBtn->onClick.Add(*this, &UpgradeCharacter::AdsUpgradeStats);
    getCharacterBtn->onClick.Add(*this, &UpgradeCharacter::GetCharacterAds);
    getCharacterDiamondBtn->onClick.Add(*this, &UpgradeCharacter::GetCharacterDiamond);
}

void UpgradeCharacter::OnEnable() {
    RegisterListener(EventID::UpdateData, {*this, &UpgradeCharacter::CheckShowButtonUpgrade});
    RegisterListener(EventID::UpdatePlayerStats, {*this, &UpgradeCharacter::CheckCharacterUnlock});
    RegisterListener(EventID::ChangeSkin, {*this, &UpgradeCharacter::SetSkin});
    // Events posted while the card was disabled were missed, so it reads everything again.
    CheckCharacterUnlock();
}

void UpgradeCharacter::OnDisable() {
    // Each removal has to match a registration in `OnEnable`, or listeners pile up each time the
    // card is shown.
    RemoveListener(EventID::UpdateData, {*this, &UpgradeCharacter::CheckShowButtonUpgrade});
    RemoveListener(EventID::UpdatePlayerStats, {*this, &UpgradeCharacter::CheckCharacterUnlock});
    RemoveListener(EventID::ChangeSkin, {*this, &UpgradeCharacter::SetSkin});
}

// Sorts the hero into one of several cases. An owned or unavailable hero is simply drawn, a free
// one on offer is unlocked on the spot, and others on offer are drawn with their diamond price
// unless a boss has to be defeated for them.
void UpgradeCharacter::CheckCharacterUnlock() {
    GameData& data = *GameData::I();
    // Both offers are hidden first, and only the branch that needs one turns it back on.
    getCharacterBtn->SetActive(false);
    getCharacterDiamondBtn->SetActive(false);
    txtUnlockAt->SetText("");
    charConfig = data.GetConfigCharaterById(idCharacter);
    characterData = data.GetCharacterData(idCharacter);

    const bool isAvailable = data.IsCharacterAvailable(idCharacter);
    const bool isOnOffer = isAvailable && !characterData;
    avatarImage->color = isAvailable ? Color::White() : colorOnLock;
    if (isOnOffer && charConfig->isFreeChar) {
        data.UnlockCharacter(idCharacter);
        // Fetched again, because the pointer read above was null and the drawing below depends on
        // it.
        characterData = data.GetCharacterData(idCharacter);
        HeroRewards::CheckAchievements(idCharacter);
        SetUICheckCharacterUnlock();
        // `UpdateData` and not `UpdatePlayerStats`, since the latter would call this very method
        // again.
        PostEvent(EventID::UpdateData, this);
    } else if (!isOnOffer || charConfig->conditionCharacterUnlock.typeCondition !=
                                 TypeConditionCharacterUnlock::DefeatBoss) {
        SetUICheckCharacterUnlock();
    }
}

void UpgradeCharacter::SetUICheckCharacterUnlock() {
    SetSkin();
    stats->SetActive(characterData != nullptr);
    commingSoon->SetActive(!characterData);
    if (characterData) {
        UpdateStats();
        CheckShowButtonUpgrade();
        return;
    }
    levelTxt->SetText("0");
    // An unavailable hero gets no button to buy them.
    if (!GameData::I()->IsCharacterAvailable(idCharacter)) return;
    displayDiamondBuyCharBtnText->SetText(
        std::to_string(GameConfiguration::GetDiamondUnlockChar(idCharacter)));
    getCharacterDiamondBtn->SetActive(true);
}

void UpgradeCharacter::SetSkin() {
    // A hero who is not owned has no worn skin, so the config's default stands in.
    const int skin = characterData ? characterData->selectedSkin : charConfig->selectedSkin;
    avatarImage->sprite = &LoadIconByID::Instance().GetIconByCharacter(idCharacter, skin);
    nameSkinText->SetText(GameConfiguration::GetNameCharById(idCharacter, 0));
}

void UpgradeCharacter::UpdateStats() {
    const CharacterStatsInfo& base = charConfig->FirstRow();
    const int level = characterData->level;
    levelTxt->SetText(std::to_string(level));
    currDmgTxt->SetText(AbbreviateNumber(
        GameConfiguration::CharacterStatsUpgradeFormula(base.damage, base.upgradeDamageCoefficient, level)));
    priceCoinTxt->SetText(AbbreviateNumber(CoinPrice()));
    priceDiamondTxt->SetText(std::to_string(DiamondPrice()));
}

void UpgradeCharacter::CheckShowButtonUpgrade() {
    // `Celebrate` posts `UpdateData` first, so after a recruitment this can run before
    // `CheckCharacterUnlock` has fetched the new record.
    if (!characterData) return;
    const GameData& data = *GameData::I();
    // At a price of 100 and with 80 coins, the hero upgraded last gets the ad button, while any
    // other hero keeps the coin button.
    const bool offersAd = data.LastCharacterUpgrade() == idCharacter && data.Coin() <= CoinPrice();
    buyDiamondBtn->SetActive(false);
    buyCoinBtn->SetActive(!offersAd);
    buyAdsBtn->SetActive(offersAd);
}

// Both prices read the level through `characterData`, so they may be asked for an owned hero only.
// At level 5 this one passes 5, and the diamond price passes 4.
std::int64_t UpgradeCharacter::CoinPrice() const {
    return GameConfiguration::GetCoinUpgradeChar(idCharacter, characterData->level);
}

std::int64_t UpgradeCharacter::DiamondPrice() const {
    return GameConfiguration::GetDiamondUpgradeChar(idCharacter, characterData->level - 1);
}

void UpgradeCharacter::CoinUpgradeStats() {
    // The price is worked out before the level rises, so the player pays for the current step. An
    // upgrade that is not paid for ends here and leaves the tutorial untouched.
    if (!Payment::PayOrOpenShop(Currency::Coin, CoinPrice())) return;
    UpgradeForPrice("user_coin_spend_quickupgrade");
    if (!UpgradeTutorial::IsDue()) return;
    // The first paid coin upgrade while the tutorial is due completes it and takes its hint away.
    GameData::I()->SetUpgradeTut(true);
    GamePlayUI::Instance().SetTutUpgradeItem(false);
}

void UpgradeCharacter::DiamondUpgradeStats() {
    if (Payment::PayOrOpenShop(Currency::Diamond, DiamondPrice()))
        UpgradeForPrice("user_diamond_spend_quickupgrade");
}

void UpgradeCharacter::UpgradeForPrice(std::string_view event) {
    HeroRewards::RaiseLevel(idCharacter);
    // Checked after the level has been raised.
    HeroRewards::CheckAchievements(idCharacter);
    Celebrate();
    TrackWornSkin(event);
}

void UpgradeCharacter::AdsUpgradeStats() {
    const auto answer = [this](bool watched) {
        // The level rises only once the ad has been watched.
        if (!watched) return;
        HeroRewards::RaiseLevel(idCharacter);
        Celebrate();
        TrackWornSkin("user_ads_quickupgrade");
    };
    API::Instance().ShowReward({*this, answer}, AnalyticID::RewardPlaceID::UpgradeCharacterAds);
}

void UpgradeCharacter::GetCharacterDiamond() {
    if (!Payment::PayOrOpenShop(Currency::Diamond, GameConfiguration::GetDiamondUnlockChar(idCharacter)))
        return;
    // Runs before the tracking, so that the worn skin is read from a hero who is owned by then.
    Recruit();
    TrackWornSkin("user_diamond_character_purchase");
}

void UpgradeCharacter::GetCharacterAds() {
    const auto answer = [this](bool watched) {
        if (watched) Recruit();
    };
    API::Instance().ShowReward({*this, answer}, AnalyticID::RewardPlaceID::NewCharacterHome);
}

void UpgradeCharacter::Recruit() {
    // The grant has to be first: the achievements count the hero, and the events from `Celebrate`
    // make the card read the new record.
    HeroRewards::GrantHero(idCharacter);
    HeroRewards::CheckAchievements(idCharacter);
    Celebrate();
    PlaySound("Yeah");
}

void UpgradeCharacter::Celebrate() {
    HeroRewards::Announce(*this, idCharacter, {EventID::UpdateData, EventID::UpdatePlayerStats});
    Entity& avatar = avatarImage->GetEntity();
    // A bounce still running from a quick second purchase would fight the new one over the scale.
    Tween::Kill(avatar);
    avatar.SetLocalScale(BounceScale);
    // Settles from 1.3 back to 1; `OutBack` overshoots, so the avatar dips slightly below 1 before
    // it rests.
    Tween::Scale(avatar, 1, BounceSeconds).SetEase(Ease::OutBack).RealTime();
    displayCharDoAnim->Play();
}

void UpgradeCharacter::TrackWornSkin(std::string_view event) const {
    HeroRewards::TrackPack(event, idCharacter, GameData::I()->GetSkinByIdCharacter(idCharacter));
}

}  // namespace ragtag
