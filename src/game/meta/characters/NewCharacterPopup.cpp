/*
 * Sells the rescued hero, for diamonds or for a watched ad. `OnEnable` takes the hero's id from
 * `HomePopup::Statics`, so that has to be set before the screen opens. Both ways to pay end in the
 * same order: grant, achievements, events, and last the closing of the screen.
 */
#include "game/meta/characters/NewCharacterPopup.h"

#include "game/config/GameConfiguration.h"
#include "game/framework/AudioManager.h"
#include "game/meta/Payment.h"
#include "game/meta/characters/HeroFigure.h"
#include "game/meta/characters/HeroRewards.h"
#include "game/meta/home/HomePopup.h"
#include "game/meta/shop/IAPShopPopup.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"

namespace ragtag {

void NewCharacterPopup::OnStart() {
    closeButton->onClick.Add(*this, &NewCharacterPopup::CloseButtonClick);
    getFreeButton->onClick.Add(*this, &NewCharacterPopup::UnlockCharacterAds);
    buyWithDiamondButton->onClick.Add(*this, &NewCharacterPopup::UnlockCharacterDiamond);
    // The ad button starts hidden, which leaves the diamond offer on show.
    getFreeButton->SetActive(false);
    buyWithDiamondButton->SetActive(true);
}

void NewCharacterPopup::OnEnable() {
    characterIndex = HomePopup::Statics().newCharacterRescueID;
    valueDiamondText->SetText(std::to_string(GameConfiguration::GetDiamondUnlockChar(characterIndex)));
    nameText->SetText(GameConfiguration::GetNameCharById(characterIndex, 0));
    figure->Show(characterIndex, 0);
}

void NewCharacterPopup::UnlockCharacterDiamond() {
    // A hero who has joined since the rescue is not sold a second time.
    if (GameData::I()->IsCharacterUnlocked(characterIndex)) return Pop();
    // Nothing is granted until the payment succeeds. If it fails the shop opens and this screen
    // stays, so the player can try again. The price is looked up by the same call that filled the
    // label.
    if (!Payment::TryPay(Currency::Diamond, GameConfiguration::GetDiamondUnlockChar(characterIndex))) {
        IAPShopPopup::Open();
        return;
    }
    Payment::TrackBalance(Currency::Diamond);
    // The grant comes before the achievements and the events, so that both find the hero owned.
    HeroRewards::GrantHero(characterIndex);
    HeroRewards::CheckAchievements(characterIndex);
    HeroRewards::Announce(*this, characterIndex, {EventID::UpdatePlayerStats, EventID::UpdateData});
    PlaySound("Yeah");
    HeroRewards::TrackPack("user_diamond_skin_purchase", characterIndex, 0);
    Pop();
}

void NewCharacterPopup::UnlockCharacterAds() {
    const auto answer = [this](bool watched) {
        // An ad that was not watched to its end changes nothing and leaves the offer open.
        if (!watched) return;
        // `GrantHero` does nothing for a hero who has joined in the meantime.
        HeroRewards::GrantHero(characterIndex);
        HeroRewards::CheckAchievements(characterIndex);
        HeroRewards::Announce(*this, characterIndex, {EventID::UpdatePlayerStats});
        Pop();
    };
    API::Instance().ShowReward({*this, answer}, AnalyticID::RewardPlaceID::NewCharacterPopup);
}

}  // namespace ragtag
