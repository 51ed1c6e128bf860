/*
 * Offers one skin, read from `HomePopup::Statics` whenever the screen is enabled. Either the free
 * button is shown, or the ad button with a refusal that appears later. Both lead to `GetSkin`, at
 * once or after a watched ad, which grants the skin and closes the screen.
 */
#include "game/meta/characters/NewSkinPopup.h"

#include "game/config/GameConfiguration.h"
#include "game/meta/characters/HeroFigure.h"
#include "game/meta/characters/HeroRewards.h"
#include "game/meta/home/HomePopup.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace ragtag {
namespace {

constexpr std::array FreeSkinLevels{3, 6};
constexpr float NoThanksDelay = 3;

// Both conditions have to hold: with the remote flag on, levels 3 and 6 are free and level 4 asks
// for an ad; with it off, no level is free.
bool IsOfferFree() {
    return RemoteConfigManager::Instance().gameConfig.FreeFirstSkin &&
           std::ranges::count(FreeSkinLevels, GameData::I()->CurrentLevel()) > 0;
}

}  // namespace

void NewSkinPopup::OnStart() {
    noThanksButton->onClick.Add(*this, &NewSkinPopup::CloseButtonClick);
    getFreeButton->onClick.Add(*this, &NewSkinPopup::GetFreeSkin);
    getButton->onClick.Add(*this, &NewSkinPopup::GetSkin);
}

void NewSkinPopup::OnEnable() {
    characterIndex = HomePopup::Statics().idCharacterSkin;
    skinId = HomePopup::Statics().idNewSkin;
    nameText->SetText(GameConfiguration::GetNameCharById(characterIndex, skinId));
    figure->Show(characterIndex, skinId);

    const bool isFree = IsOfferFree();
    getButton->SetActive(isFree);
    getFreeButton->SetActive(!isFree);
    // Hidden on each opening, since an earlier one may have left it visible. A free offer keeps it
    // hidden, because only the paid one starts the wait.
    noThanksButton->SetActive(false);
    // Closing the screen ends the wait.
    if (!isFree) StartRoutine(ShowNoThanksLater());
}

Routine NewSkinPopup::ShowNoThanksLater() {
    // Counted in real time, so the wait does not depend on the speed of the game.
    co_await RealSeconds(NoThanksDelay);
    noThanksButton->SetActive(true);
}

void NewSkinPopup::GetFreeSkin() {
    const auto answer = [this](bool watched) {
        // Without a watched ad the screen stays as it is, and the button can be tapped again.
        if (watched) GetSkin();
    };
    API::Instance().ShowReward({*this, answer}, AnalyticID::RewardPlaceID::NewCharacterPopup);
}

void NewSkinPopup::GetSkin() {
    HeroRewards::GrantSkin(*this, characterIndex, skinId);
    HeroRewards::TrackPack("user_ads_skin_purchase", characterIndex, skinId);
    Pop();
}

}  // namespace ragtag
