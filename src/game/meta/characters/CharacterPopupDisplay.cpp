/// What the hero screen's labels, cells and buttons show for the hero and the skin on view.
#include "engine/skeleton/Rig.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/config/GameConfiguration.h"
#include "game/meta/characters/CharacterPopup.h"
#include "game/meta/characters/ItemCharacterUI.h"
#include "game/meta/characters/ItemSkinCharacterUi.h"
#include "game/savegame/GameData.h"
#include "game/ui/common/AbbrevationUtility.h"

namespace ragtag {
namespace {

using AbbrevationUtility::AbbreviateNumber;

// The values at which each gauge is half full.
constexpr float MiddlingDamage = 90;
constexpr float MiddlingHealth = 500;
constexpr float MiddlingFireRate = 2.5f;

/// Stats grow without end, so a gauge only ever approaches full.
float GaugeFill(auto value, float middling) {
    // For damage, 90 gives a root of 1 and a fill of 0.5, 360 gives 2 and about 0.67, and 810
    // gives 3 and 0.75. Zero leaves the gauge empty. The value must not be negative.
    const float root = std::sqrt(static_cast<float>(value) / middling);
    return root / (root + 1);
}

/// `shootSpeed` only scales the shooting animation, whose events are the shots. Zero for a flame or a beam.
float ShotsPerSecond(const CharConfig& hero) {
    // A hero without a shooting animation yields zero, as does one whose animation has no events.
    const Rig::Animation* cycle = GetRig(hero.skeletonDataAsset).FindAnimation(CharacterState::Shoot);
    // Events per play, divided by the length of a play and scaled by its speed: 4 events in 2
    // seconds at speed 1.5 make 3 shots per second.
    return cycle ? hero.FirstRow().shootSpeed * static_cast<float>(cycle->events.size()) / cycle->duration
                 : 0;
}

}  // namespace

void CharacterPopup::SetUI() {
    using GameConfiguration::CharacterStatsUpgradeFormula;
    const int level = characterData.level;
    titleLevelCurrent->SetText(fmt::format("Level {}", level));
    txtCharacterLevel->SetText(std::to_string(level));
    // The name is that of skin 0 whichever existing skin is on view.
    txtNameSkin->SetText(ShownSkinExists() ? GameConfiguration::GetNameCharById(idPreview, 0)
                                           : "Cooming Soon");

    // A hero not yet owned shows "?" and an empty gauge in place of each stat.
    const auto showStat = [this](UIText& label, UIImage& gauge, const std::string& text, float fill) {
        label.SetText(isCharacterUnlocked ? text : "?");
        gauge.fillAmount = isCharacterUnlocked ? fill : 0;
    };
    const CharacterStatsInfo& base = charConfig->FirstRow();
    const std::int64_t damage =
        CharacterStatsUpgradeFormula(base.damage, base.upgradeDamageCoefficient, level);
    const std::int64_t health =
        CharacterStatsUpgradeFormula(base.maxHealth, base.upgradeHealthCoefficient, level);
    showStat(*txtDamage, *damageGauge, AbbreviateNumber(damage), GaugeFill(damage, MiddlingDamage));
    showStat(*txtHeath, *healthGauge, AbbreviateNumber(health), GaugeFill(health, MiddlingHealth));
    // A rate of zero means no separate shots to count, so the label reads "Nonstop" and the gauge
    // is full.
    if (const float rate = ShotsPerSecond(*charConfig); rate > 0) {
        showStat(*txtSpeedShoot, *speedShootGauge, fmt::format("{:.1f}/s", rate),
                 GaugeFill(rate, MiddlingFireRate));
    } else {
        showStat(*txtSpeedShoot, *speedShootGauge, "Nonstop", 1);
    }
    CheckShowButtonUpgrade();
}

// Called by SetUI and, while the screen is enabled, on each UpdateData event, so coins gained or
// spent elsewhere change the buttons too.
void CharacterPopup::CheckShowButtonUpgrade() {
    const GameData& data = *GameData::I();
    // The ad takes the place of the coin button only for the hero upgraded last and only when
    // coins fall short: at a price of 500, 499 coins bring the ad and 500 the coin button.
    const bool offersAd = data.LastCharacterUpgrade() == characterData.id && data.Coin() < coinUpgradeChar;
    btnUpgradeCoin->SetActive(!offersAd);
    btnUpgradeDiamond->SetActive(true);
    btnUpgradeAds->SetActive(offersAd);
}

void CharacterPopup::ReloadIconSkin() {
    // A hero not yet owned wears nothing saved, so the mark follows the skin on view.
    const int worn = isCharacterUnlocked ? characterData.selectedSkin : idSkinPreview;
    for (const auto& cell : listItemCharacterSkinUi) {
        cell->SetData(idPreview, charConfig);
        // The two marks can be on different cells: wearing skin 0 while viewing skin 2 sets
        // SetSelected on the first and SetSelect on the other.
        cell->SetSelected(cell->indexskin == worn);
        cell->SetSelect(cell->indexskin == idSkinPreview);
    }
    for (const auto& cell : listItemCharacterUi) {
        cell->UpdateData();
        cell->SetSelected(cell->indexCharacter == indexCharPreview);
    }
}

// Hides the groups first and then turns on those the case needs, so each early return leaves the
// rest hidden. The cases go from the strictest down: placeholder, hero not available, hero owned,
// hero for sale, hero waiting for the one before.
void CharacterPopup::ReloadBtnOnSwapSkin() {
    txtAvailableSkinInfo->SetText("");
    for (Entity* group :
         {listBtnBuySkin, listBtnSelectSkin, listBtnBuyCharacter, objInfoLock, objNotAvalable})
        group->SetActive(false);
    const bool isLocked = idSkinPreview == -1 || !isCharacterAvalable || !isCharacterUnlocked;
    objOnlocked->SetActive(isLocked);
    listBtnUpgade->SetActive(!isLocked);
    // A placeholder shows as locked, with no button and no reason given.
    if (idSkinPreview == -1) return;

    if (!isCharacterAvalable) {
        objNotAvalable->SetActive(true);
        objInfoLock->SetActive(true);
        // The label is one below the stored id: a worldCompleteID of 6 reads "Available at level
        // 5".
        txtUnlockAt->SetText(
            fmt::format("Available at level {}", charConfig->conditionCharacterUnlock.worldCompleteID - 1));
        return;
    }

    txtPriceCoinBuySkin->SetText(std::to_string(coinBuySkin));
    txtPriceDiamonBuySkin->SetText(std::to_string(diamonBuySkin));
    txtPriceDiamondBuyCharacter->SetText(std::to_string(diamondBuyCharacter));
    if (isCharacterUnlocked) {
        txtPriceCoinUpgradeChar->SetText(AbbreviateNumber(coinUpgradeChar));
        txtPriceDiamonUpgradeChar->SetText(std::to_string(diamonUgradeChar));
        ShowSkinButtons();
    } else if (GameData::I()->PreviousCharacterUnlocked(idPreview)) {
        // Heroes are sold in roster order, so the offer appears only once the previous hero is
        // owned. Otherwise the branch below names that hero.
        listBtnBuyCharacter->SetActive(true);
        btnBuyCharacterDiamond->SetActive(true);
        txtAvailableSkinInfo->SetText(ShownSkinExists() ? "Unlock The Character" : "COMMING SOON");
    } else {
        const int previous = GameConfiguration::GetIdCharacterByIdInList(indexCharPreview - 1);
        objInfoLock->SetActive(true);
        txtUnlockAt->SetText(fmt::format("Unlock {} first", GameConfiguration::GetNameCharById(previous, 0)));
    }
}

void CharacterPopup::ShowSkinButtons() {
    // Tested before ownership, so an id past the hero's skins gets neither a select nor a buy
    // button.
    if (!ShownSkinExists()) {
        txtAvailableSkinInfo->SetText("COMMING SOON");
    } else if (OwnsShownSkin()) {
        const bool isWorn = characterData.selectedSkin == idSkinPreview;
        listBtnSelectSkin->SetActive(true);
        // Exactly one of the two shows: the marker for the skin being worn, the button for another
        // owned skin.
        btnSelectedSkin->SetActive(isWorn);
        btnSelectSkin->SetActive(!isWorn);
    } else {
        // A skin is offered for an ad or for coins, never both.
        const bool costsAd = GameData::I()->CheckIdSkinBuyWithAds(charConfig->type, idSkinPreview);
        listBtnBuySkin->SetActive(true);
        btnBuySkinAds->SetActive(costsAd);
        btnBuySkinCoin->SetActive(!costsAd);
        btnBuySkinDiamond->SetActive(false);
        buySkinAdsBtnText->SetText("GET SKIN");
        buySkinCoinBtnText->SetText("BUY SKIN");
        buySkinDiamondBtnText->SetText("BUY SKIN");
    }
}

}  // namespace ragtag
