/// One hero's card in the quick-upgrade strip of the home screen.
#pragma once

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace ragtag {

class SparkleBurst;
struct CharConfig;
struct CharacterData;

class UpgradeCharacter : public Component {
public:
    /// Its place in the roster.
    int id = 0;
    Color colorOnLock;
    /// What shows while the hero is owned, and what shows until then.
    Ref<Entity> stats;
    Ref<Entity> commingSoon;
    Ref<UIImage> avatarImage;
    Ref<UIText> currDmgTxt, levelTxt, priceCoinTxt, priceDiamondTxt, nameSkinText, txtUnlockAt;
    Ref<UIText> displayDiamondBuyCharBtnText;
    Ref<Button> buyCoinBtn, buyDiamondBtn, buyAdsBtn;
    Ref<Button> getCharacterBtn, getCharacterDiamondBtn;
    /// Played, while the icon bounces, after each upgrade or unlock.
    Ref<SparkleBurst> displayCharDoAnim;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void CoinUpgradeStats();
    void DiamondUpgradeStats();
    void AdsUpgradeStats();
    void GetCharacterDiamond();
    void GetCharacterAds();

private:
    void CheckCharacterUnlock();
    void SetUICheckCharacterUnlock();
    void SetSkin();
    void UpdateStats();
    void CheckShowButtonUpgrade();

    std::int64_t CoinPrice() const;
    std::int64_t DiamondPrice() const;
    void UpgradeForPrice(std::string_view event);
    void Recruit();
    void Celebrate();
    void TrackWornSkin(std::string_view event) const;

    int idCharacter = 0;
    const CharConfig* charConfig = nullptr;
    /// Null while the hero is not owned.
    const CharacterData* characterData = nullptr;
};

}  // namespace ragtag
