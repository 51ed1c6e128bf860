/// The hero screen: browsing the roster, trying on and buying skins, and buying and upgrading heroes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIText.h"
#include "game/framework/BaseUIMenu.h"
#include "game/meta/characters/HeroFigure.h"
#include "game/savegame/GameDataSave.h"

namespace ragtag {

class AudioSource;
class ItemCharacterUI;
class ItemSkinCharacterUi;
class RectMask;
class SparkleBurst;
struct CharConfig;

/// It opens on the roster index in `GameData::CharacterType`.
class CharacterPopup : public BaseUIMenu {
public:
    // The roster and the skins.
    Ref<ScrollView> scrollRectCharacter;
    std::vector<Ref<ItemCharacterUI>> listItemCharacterUi;
    std::vector<Ref<ItemSkinCharacterUi>> listItemCharacterSkinUi;
    /// The panel of the skin cells.
    Ref<RectTransform> scr;

    // The preview.
    Ref<HeroFigure> figure;
    Color colorOnLock;
    Ref<AudioSource> audioSource;
    Ref<SparkleBurst> upgradeParticle;
    /// The witch rises out of a portal: the mask hides what is still below the ground.
    Ref<Entity> portalWitchParticle;
    Ref<RectMask> maskWitchCharacter;
    Ref<UIImage> fadePortalWitchImage;
    Ref<Entity> groundPortalBehideImage;

    // Labels and gauges.
    Ref<UIText> titleLevelCurrent, txtNameSkin, txtCharacterLevel, txtUnlockAt, txtAvailableSkinInfo;
    Ref<UIText> txtDamage, txtHeath, txtSpeedShoot;
    Ref<UIImage> damageGauge, healthGauge, speedShootGauge;
    Ref<UIText> txtPriceCoinBuySkin, txtPriceDiamonBuySkin, txtPriceDiamondBuyCharacter;
    Ref<UIText> txtPriceCoinUpgradeChar, txtPriceDiamonUpgradeChar;
    Ref<UIText> buySkinAdsBtnText, buySkinCoinBtnText, buySkinDiamondBtnText;

    // What shows depends on whether the hero and the skin are owned.
    Ref<Entity> listBtnUpgade, listBtnBuySkin, listBtnSelectSkin, listBtnBuyCharacter;
    Ref<Entity> objOnlocked, objInfoLock, objNotAvalable;
    Ref<Button> btnBuySkinCoin, btnBuySkinDiamond, btnBuySkinAds, btnSelectSkin, btnBuyCharacterDiamond;
    Ref<Entity> btnSelectedSkin;
    Ref<Button> btnUpgradeCoin, btnUpgradeDiamond, btnUpgradeAds;

    // The skin tutorial: its mask, and the hands that point at the skin's cell and at the select button.
    Ref<Entity> tutorialSelectSkinObj, hand1TutorialSelectSkinObj, hand2TutorialSelectSkinObj;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Pop() override;

    void PreCharater();
    void NextCharater();
    void CharacterClickBtn(int rosterIndex);
    void SwapSkin(int idSkinView);
    void SelectSkinButtonClick();
    void StopAudioClip();
    /// Shows that many skin cells and fits their panel to them, as a column.
    void SetLockedScroll(int skinCount);

    void CoinBuySkin();
    void DiamonBuySkin();
    void AdsBuySkin();
    void DiamondBuyCharacter();
    void CoinUpgrade();
    void DiamonUpGrade();
    void AdsUpgrade();

private:
    void Refresh();
    void InitData();
    void SetUI();
    void ReloadIconSkin();
    void ReloadBtnOnSwapSkin();
    void ShowSkinButtons();
    void CheckShowButtonUpgrade();
    bool ShownSkinExists() const;
    bool OwnsShownSkin() const;

    void SetMainCharacterSkin();
    void PlayEntrance();
    void OpenPortal();
    void RiseFromPortal();
    void ClosePortal();
    void HidePortal();
    void CharacterDanceAnim();

    void UnlockShownSkin();
    void AnnouncePurchase();
    void TrackShownPack(std::string_view event) const;
    void Upgrade();

    void StartSkinTutorial();
    void PointAtSelectButton();
    void EndSkinTutorial();

    int idPreview = 0;
    /// -1 for a placeholder.
    int idSkinPreview = 0;
    int indexCharPreview = 0;
    bool isCharacterAvalable = false;
    bool isCharacterUnlocked = false;
    /// A copy of the saved record, or a stand-in at level 1.
    CharacterData characterData;
    const CharConfig* charConfig = nullptr;
    /// What the figure last showed, by roster index and skin.
    int previousIdCharPreview = -1;
    int previousIdSkinPreview = -1;

    std::int64_t coinBuySkin = 0;
    std::int64_t diamonBuySkin = 0;
    std::int64_t diamondBuyCharacter = 0;
    std::int64_t coinUpgradeChar = 0;
    std::int64_t diamonUgradeChar = 0;

    bool isShowTutorialSelectSkin = false;
    Ref<Entity> slotSkinClickTutorialObj;
};

}  // namespace ragtag
