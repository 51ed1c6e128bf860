/// Buying skins and heroes, and upgrading, on the hero screen.
#include "game/framework/AudioManager.h"
#include "game/meta/Payment.h"
#include "game/meta/characters/CharacterPopup.h"
#include "game/meta/characters/HeroRewards.h"
#include "game/meta/characters/SparkleBurst.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/analytics/TrackingManager.h"

namespace ragtag {
namespace {

using AnalyticID::ButtonID;
using AnalyticID::RewardPlaceID;

void TrackButton(ButtonID button) {
    TrackingManager::Instance().TrackScreenFollow(AnalyticID::ScreenID::UI_Loadout, button);
}

}  // namespace

void CharacterPopup::CoinBuySkin() {
    // The price was loaded by InitData for the skin on view, and each change of preview goes
    // through Refresh, so the payment matches what is unlocked next. Without payment nothing is
    // granted.
    if (!Payment::PayOrOpenShop(Currency::Coin, coinBuySkin)) return;
    UnlockShownSkin();
    TrackShownPack("user_coin_spend_skin_purchase");
    AnnouncePurchase();
}

void CharacterPopup::DiamonBuySkin() {
    if (!Payment::PayOrOpenShop(Currency::Diamond, diamonBuySkin)) return;
    // Skin 0 stands for the hero itself, so buying it is tracked as unlocking a hero.
    TrackButton(idSkinPreview == 0 ? ButtonID::Button_unlock_char_diamond
                                   : ButtonID::Button_unlock_skin_diamond);
    UnlockShownSkin();
    AnnouncePurchase();
    TrackShownPack("user_diamond_skin_purchase");
}

void CharacterPopup::AdsBuySkin() {
    // Runs when the ad reports back, not when the button is pressed; an ad that was not watched
    // grants nothing.
    const auto answer = [this](bool watched) {
        if (!watched) return;
        UnlockShownSkin();
        AnnouncePurchase();
        TrackShownPack("user_ads_skin_purchase");
    };
    API::Instance().ShowReward({*this, answer}, RewardPlaceID::GetSkinCharacterPopup);
}

void CharacterPopup::DiamondBuyCharacter() {
    if (!Payment::PayOrOpenShop(Currency::Diamond, diamondBuyCharacter)) return;
    TrackButton(ButtonID::Button_unlock_char_diamond);
    HeroRewards::GrantHero(idPreview);
    // Reads the granted hero back into the screen's copies, which replaces the buy button with the
    // upgrade and skin buttons.
    Refresh();
    CharacterDanceAnim();
    HeroRewards::CheckAchievements(idPreview);
    AnnouncePurchase();
    TrackShownPack("user_diamond_skin_purchase");
}

void CharacterPopup::UnlockShownSkin() {
    // The first skin comes with the hero.
    if (idSkinPreview == 0) {
        HeroRewards::GrantHero(idPreview);
    } else {
        GameData::I()->UnlockSkinByIdCharacter(idPreview, idSkinPreview);
    }
    // Has to follow the grant, or the screen would go on offering the skin just obtained. The
    // dance comes after it, once the figure has been set to that skin.
    Refresh();
    CharacterDanceAnim();
}

void CharacterPopup::AnnouncePurchase() {
    // UpdateData also reaches this screen's own listener, which chooses the upgrade buttons again
    // now that the coins may have changed.
    HeroRewards::Announce(*this, idPreview,
                          {EventID::ChangeSkin, EventID::UpdateData, EventID::UpdatePlayerStats});
}

void CharacterPopup::TrackShownPack(std::string_view event) const {
    HeroRewards::TrackPack(event, idPreview, idSkinPreview);
}

void CharacterPopup::CoinUpgrade() {
    // The price belongs to the current level. Upgrade loads the next one, so a second press pays
    // for the level after.
    if (!Payment::PayOrOpenShop(Currency::Coin, coinUpgradeChar)) return;
    Upgrade();
    TrackShownPack("user_coin_spend_upgrade_loadout");
}

void CharacterPopup::DiamonUpGrade() {
    if (!Payment::PayOrOpenShop(Currency::Diamond, diamonUgradeChar)) return;
    Upgrade();
    TrackShownPack("user_diamond_levelup_loadout");
}

void CharacterPopup::AdsUpgrade() {
    const auto answer = [this](bool watched) {
        if (!watched) return;
        Upgrade();
        TrackShownPack("user_diamond_levelup_loadout");
    };
    API::Instance().ShowReward({*this, answer}, RewardPlaceID::UpgradeCharacterAds);
}

void CharacterPopup::Upgrade() {
    // The level is raised before InitData copies the record; the other way round, labels and
    // prices would stay one level behind.
    HeroRewards::RaiseLevel(idPreview);
    // InitData is enough here instead of Refresh: a new level changes stats, prices and buttons,
    // but neither the skin on the figure nor the choice of cells.
    InitData();
    HeroRewards::Announce(*this, idPreview, {EventID::UpdateData, EventID::UpdatePlayerStats});
    PlaySound("UpgradeSuccess");
    upgradeParticle->Play();
}

}  // namespace ragtag
