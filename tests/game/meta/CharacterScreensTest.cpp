/// The hero screen, and the screens that lend a hero or show a new skin around a level.
#include "game/config/GameConfiguration.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/meta/characters/CharacterPopup.h"
#include "game/meta/characters/LoadIconByID.h"
#include "support/MetaTest.h"

namespace ragtag {
namespace {

using namespace GameConfiguration;
using enum CharacterNameType;
using testing::Contains;
using testing::ElementsAre;

class CharacterScreensTest : public MetaTest {
protected:
    // Goes to the screen as a player does, through the Heroes tile of a home screen at level 5.
    // The popup is looked up after the wait, because the returned reference needs one to exist.
    CharacterPopup& OpenHeroes(std::vector<CharacterNameType> squad = {}) {
        OpenHome(5, std::move(squad));
        game.Tap("Heroes");
        game.WaitForScreen(GlobalUIInfo::CharacterPopup);
        return *Scene::FindFirst<CharacterPopup>();
    }
};

TEST_F(CharacterScreensTest, HeroesAreSoldInRosterOrderAndOnlyUpgradedOnceOwned) {
    // Exactly the price of the shotgun hero, so buying her empties the balance and the next hero
    // cannot be afforded.
    Data().SetDiamond(GetDiamondUnlockChar(ShotgunId));
    OpenHeroes();
    game.Tap("Hero 3");
    EXPECT_THAT(game.Texts(), Contains("Unlock Granny Buck first"));
    EXPECT_FALSE(game.FindControl("Unlock hero"));

    // The arrows follow the order of sale, not the ids: one step back from hero 3 is the shotgun
    // hero, who has to be bought before him.
    game.Tap("Previous hero");
    EXPECT_FALSE(game.FindControl("Upgrade for coins"));
    EXPECT_FALSE(game.FindControl("Upgrade for diamonds"));
    game.Tap("Unlock hero");
    EXPECT_EQ(Data().Diamond(), 0);
    EXPECT_THAT(game.LivingSquad(), ElementsAre(Pistol, Shotgun));
    EXPECT_TRUE(game.FindControl("Upgrade for coins"));

    game.Tap("Next hero");
    game.Tap("Unlock hero");
    EXPECT_TRUE(game.IsOpen(GlobalUIInfo::IAPShopPopup));
    EXPECT_FALSE(Data().IsCharacterUnlocked(ArcherId));
}

TEST_F(CharacterScreensTest, ASkinCostsItsCoinsOrAWatchedAdAndIsPutOn) {
    Data().SetCoin(GetCoinUnlockSkinChar(PistolId, 2));
    OpenHeroes();
    game.Tap("Skin 2");
    game.Tap("Buy skin for coins");
    EXPECT_EQ(Data().Coin(), 0);
    EXPECT_EQ(Data().GetSkinByIdCharacter(PistolId), 2);
    EXPECT_FALSE(game.FindControl("Buy skin for coins"));

    game.Tap("Skin 1");
    // The ad is abandoned first. The skin must stay locked and no event be sent, or the second
    // round would find no button to tap.
    for (const bool watched : {false, true}) {
        game.Tap("Get skin for ad");
        EndAd(watched);
        EXPECT_EQ(Data().CheckSkinUnlockByCharId(PistolId, 1), watched);
        EXPECT_EQ(game.CountEvents("user_ads_skin_purchase"), watched ? 1 : 0);
    }

    // The coins are at zero by now, so this also shows that putting on a skin already owned costs
    // nothing.
    game.Tap("Skin 0");
    game.Tap("Select skin");
    EXPECT_EQ(Data().GetSkinByIdCharacter(PistolId), 0);
}

TEST_F(CharacterScreensTest, TheAdUpgradeIsOnlyForTheHeroUpgradedLast) {
    // Three upgrades, one by each means, take the hero from level 1 to level 4: coins, then an ad,
    // then diamonds. Both balances must end at exactly zero.
    Data().SetCoin(GetCoinUpgradeChar(PistolId, 1));
    Data().SetDiamond(GetDiamondUpgradeChar(PistolId, 2));
    OpenHeroes({Shotgun});
    game.Tap("Upgrade for coins");
    EXPECT_FALSE(game.FindControl("Upgrade for coins"));
    game.Tap("Upgrade for ad");
    EndAd(true);
    game.Tap("Upgrade for diamonds");
    EXPECT_EQ(LevelOf(PistolId), 4);
    EXPECT_THAT(game.Texts(), Contains("Level 4"));
    EXPECT_EQ(Data().Coin(), 0);
    EXPECT_EQ(Data().Diamond(), 0);

    // The ad belongs to the first hero's upgrades, so this one is not offered it, and without
    // coins the tap leads to the shop.
    game.Tap("Next hero");
    EXPECT_FALSE(game.FindControl("Upgrade for ad"));
    game.Tap("Upgrade for coins");
    EXPECT_TRUE(game.IsOpen(GlobalUIInfo::IAPShopPopup));
    EXPECT_EQ(LevelOf(ShotgunId), 1);
}

TEST_F(CharacterScreensTest, TheFireRateIsInShotsASecond) {
    const CharacterPopup& screen = OpenHeroes({Gatling, Witch});
    // 2.5/s is a shot every 0.4 seconds and 8.3/s one about every 0.12. A weapon that fires
    // without a break shows a word instead of a number.
    for (const auto& [hero, rate] :
         {std::pair{"Hero 0", "2.5/s"}, {"Hero 5", "8.3/s"}, {"Hero 9", "Nonstop"}}) {
        game.Tap(hero);
        EXPECT_EQ(screen.txtSpeedShoot->Text(), rate);
    }
}

TEST_F(CharacterScreensTest, ThePreviewFollowsTheHeroAndSkinOnShow) {
    CharacterPopup& screen = OpenHeroes();
    const HeroFigure& figure = *screen.figure;
    // The screen opens on the first hero, so one step back wraps round to the witch.
    game.Tap("Previous hero");
    EXPECT_EQ(screen.txtNameSkin->Text(), "Hazel");
    // Leaving the witch before she has risen must not start her entrance on the next hero.
    game.Tap("Hero 1");
    // Gives an entrance left over from the witch time to start, if leaving her did not cancel it.
    game.Run(5);
    EXPECT_FALSE(screen.fadePortalWitchImage->IsEnabled());
    EXPECT_EQ(figure.skeleton->CurrentAnimation(), "idle");
    game.Tap("Hero 1");
    EXPECT_EQ(figure.skeleton->CurrentAnimation(), "idle");

    EXPECT_FALSE(figure.AKHead->GetEntity().IsActiveSelf());
    game.Tap("Skin 3");
    EXPECT_TRUE(figure.AKHead->GetEntity().IsActiveSelf());

    // The skins run from 0 to 3, so these lie just outside on either side. The figure keeps the
    // last valid skin, B3, and is painted black.
    for (const int missing : {-1, 4}) {
        screen.SwapSkin(missing);
        EXPECT_EQ(screen.txtNameSkin->Text(), "Cooming Soon");
        EXPECT_EQ(figure.skeleton->SkinName(), "B3");
        EXPECT_EQ(figure.skeleton->color, Color::Black());
    }

    const LoadIconByID& icons = LoadIconByID::Instance();
    // Compares addresses: unknown ids must give the very same icon object, not merely one that
    // looks alike.
    EXPECT_EQ(&icons.GetIconByCharacter(12, 99), &icons.GetIconByCharacter(PistolId, 3));
}

TEST_F(CharacterScreensTest, ATriedHeroFightsWithoutBeingOwnedAndTheOfferIsMadeOnce) {
    const int level = ListLevelShowTryCharacter.front();
    OpenHome(level);
    Data().SetLevelTryCharacter(0);
    game.Tap("PLAY");
    game.WaitForScreen(GlobalUIInfo::TryCharacterPopup);
    EXPECT_FALSE(game.FindControl("Close"));
    game.Tap("TRY");
    EndAd(false);
    EXPECT_FALSE(GameplayMenu::Statics().isGamePlay);

    game.Tap("TRY");
    EndAd(true);
    EXPECT_TRUE(GameplayMenu::Statics().isGamePlay);
    // Two heroes fight while one is unlocked: the second is lent, not given.
    EXPECT_EQ(game.LivingSquad().size(), 2u);
    EXPECT_EQ(Data().NumberCharaterUnlock(), 1);
    // Levels are stored counting from zero, hence one less than the level on show.
    EXPECT_EQ(Data().LevelTryCharacter(), level - 1);
}

TEST_F(CharacterScreensTest, ClaimingAFoundSkinLeadsToTheLevelsOwnResult) {
    for (const bool won : {true, false}) {
        StartInHall();
        // The last argument carries the outcome of the level, and it decides which result screen
        // follows the claim.
        CanvasManager::Push(GlobalUIInfo::NewUnlockItemPopup, {PistolId, 1, won});
        game.Tap("CLAIM");
        game.WaitForScreen(won ? GlobalUIInfo::WinPopup : GlobalUIInfo::LosePopup);
        // One popup left means that the claimed one is gone and the result was not pushed twice.
        EXPECT_EQ(CanvasManager::GetUIStackCount(eUILayer::Popup), 1);
    }
}

}  // namespace
}  // namespace ragtag
