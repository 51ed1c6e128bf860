/// The home screen: what opens by itself, the upgrade cards, the tutorials and the level selection.
#include <fstream>

#include "TestLog.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/combat/presentation/CanvasCharacterController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/meta/home/HomePopup.h"
#include "game/meta/home/SaveNotice.h"
#include "game/meta/home/ScrollSnapRect2.h"
#include "game/services/API.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "support/MetaTest.h"
#include "support/TemporaryFolder.h"

namespace ragtag {
namespace {

using namespace GlobalUIInfo;
using enum CharacterNameType;
using testing::Contains;
using testing::ElementsAre;

class HomeTest : public MetaTest {
protected:
    // Needs a screen with pages to be open, since the result is used at once. It is looked up on
    // each call, so no reference is kept across a reload of the scene.
    static ScrollSnapRect2& Pager() { return *Scene::FindFirst<ScrollSnapRect2>(); }
    /// The home screen again, for a player who has these coins and has not yet been shown an upgrade.
    void ReturnHomeBeforeTheUpgradeTutorial(std::int64_t coins) {
        // Both values are set before the scene loads, so the new home screen starts out with them.
        Data().SetUpgradeTut(false);
        Data().SetCoin(coins);
        game.LoadMainScene();
        game.Run(1);
    }
};

TEST_F(HomeTest, ARescuedHeroIsOfferedFirstAndTheSkinWaitsForTheNextVisit) {
    // These statics carry what a level has found over to the home screen. Both finds are pending
    // at once, to see which is offered first.
    HomePopup::Statics() = {
        .newCharacterAvailable = true, .newCharacterRescueID = ShotgunId, .newSkin = true, .idNewSkin = 2};
    const int price = GameConfiguration::GetDiamondUnlockChar(ShotgunId);
    // One diamond short: the first tap on Recruit must lead to the shop and leave the offer open,
    // so that it can be taken up after the shop is closed.
    Data().SetDiamond(price - 1);
    OpenHome(5);
    EXPECT_FALSE(game.IsOpen(NewSkinPopup));

    game.Tap("Recruit");
    game.WaitForScreen(IAPShopPopup);
    game.Tap("Close");
    Data().SetDiamond(price);
    game.Tap("Recruit");
    EXPECT_FALSE(game.IsOpen(NewCharacterPopup));
    EXPECT_EQ(Data().Diamond(), 0);
    EXPECT_THAT(game.LivingSquad(), ElementsAre(Pistol, Shotgun));

    // The rescue has been dealt with, so this visit goes straight to the skin.
    OpenHome(5);
    EXPECT_FALSE(game.IsOpen(NewCharacterPopup));
    // The way to decline appears late. It is missing here, right after opening, and tapped below
    // once an abandoned ad has given nothing.
    EXPECT_FALSE(game.FindControl("No thanks"));
    game.Tap("Get skin for ad");
    EndAd(false);
    EXPECT_FALSE(Data().CheckSkinUnlockByCharId(PistolId, 2));
    game.Tap("No thanks");
    EXPECT_FALSE(game.IsOpen(NewSkinPopup));
}

TEST_F(HomeTest, AHeroWhoHasJoinedSinceTheRescueIsNotChargedFor) {
    // The hero is still noted as rescued although the squad already has her. Recruit then has to
    // leave all 1000 diamonds alone.
    HomePopup::Statics() = {.newCharacterAvailable = true, .newCharacterRescueID = ShotgunId};
    Data().SetDiamond(1000);
    OpenHome(5, {Shotgun});
    game.Tap("Recruit");
    EXPECT_EQ(Data().Diamond(), 1000);
}

TEST_F(HomeTest, AnEarlySkinIsFreeAndCannotBeDeclined) {
    HomePopup::Statics() = {.newSkin = true, .idNewSkin = 2};
    OpenHome(4);
    // Waits out the delay after which a way to decline could still appear, as it does for the same
    // offer at level 5.
    game.Run(4);
    EXPECT_FALSE(game.FindControl("No thanks"));
    game.Tap("Get skin");
    EXPECT_EQ(Data().GetSkinByIdCharacter(PistolId), 2);
}

TEST_F(HomeTest, TheLotteryOpensOnceForItsLevelWithTheDailyRewardOnTop) {
    // The config lists levels as they are stored, counting from zero, so the home screen for entry
    // n is opened at level n + 1.
    const int level = RemoteConfigManager::Instance().lotteryConfig.LevelShowLottery.front();
    OpenHome(level + 1);
    // The records are reset after the first visit and the scene is loaded again, which makes the
    // lottery and the daily reward due on the same visit.
    Data().SetLevelShowLottery(0);
    Data().SetDay(0);
    game.LoadMainScene();
    game.WaitForScreen(DailyRewardPopup);
    EXPECT_TRUE(game.IsOpen(LotteryPopup));
    EXPECT_EQ(CanvasManager::GetCurrentMenu()->UIIdentifier, DailyRewardPopup);
    // Where the two share the screen, none of the lottery shows around the daily reward.
    const auto panelOf = [](std::string_view path) {
        Rect panel{};
        // Finds the screen by its path among those on show. If there is none, the rectangle stays
        // empty at zero.
        Scene::ForEach<BaseUIMenu>([&](const BaseUIMenu& screen) {
            if (screen.UIIdentifier == path && screen.GetEntity().IsActiveInHierarchy())
                panel = RectOf(*screen.GetEntity().Find("Panel")).ScreenBounds();
        });
        return panel;
    };
    const Rect lottery = panelOf(LotteryPopup);
    const Rect daily = panelOf(DailyRewardPopup);
    // Two opposite corners are enough: if both lie inside an upright rectangle, so does everything
    // between them.
    EXPECT_TRUE(daily.Contains(lottery.min) && daily.Contains(lottery.max));

    // The lottery was noted as shown on the visit before, so the same level does not bring it up
    // again.
    game.LoadMainScene();
    EXPECT_FALSE(game.IsOpen(LotteryPopup));
}

TEST_F(HomeTest, EveryTileOpensItsScreenAndTheBackKeyClosesIt) {
    OpenHome(5);
    const std::pair<const char*, std::string_view> tiles[] = {
        {"Settings", SettingPopup},   {"More coins", IAPShopPopup},   {"More diamonds", IAPShopPopup},
        {"Heroes", CharacterPopup},   {"Items", ShopItemIngamePopup}, {"Shop", IAPShopPopup},
        {"Spin", SpinPopup},          {"Gifts", PersonalPopup},       {"Awards", AchievementPopup},
        {"Levels", SelectLevelPopup}, {"Bosses", BossListPopup},      {"Rooms", DecorPopup}};
    for (const auto& [tile, screen] : tiles) {
        game.Tap(tile);
        game.WaitForScreen(screen);
        game.Press(Key::Escape);
        // Both conditions are needed. The awards list does not count as a popup, so IsPopupShow
        // alone would already be false while that list is still open. The test stops at the first
        // failure, since a screen left open would cover the tiles that follow.
        ASSERT_TRUE(game.RunUntil([&] { return !CanvasManager::IsPopupShow() && !game.IsOpen(screen); }, 1))
            << tile;
    }
}

TEST_F(HomeTest, TheBannerComingAndGoingMovesNoControl) {
    // Lists each reachable control with its name and position, rounded to whole units so that a
    // tiny difference in layout does not count. A control that appears, vanishes or changes its
    // order makes the lists differ as well.
    const auto places = [] {
        std::vector<std::string> places;
        for (const ReachableControl& control : ReachableControls()) {
            places.push_back(
                fmt::format("{} at {:.0f}, {:.0f}", control.name, control.position.x, control.position.y));
        }
        return places;
    };
    OpenHome(5);
    // Without a banner to begin with, the comparison would hold whatever the layout did.
    ASSERT_TRUE(API::IsBannerShowing());
    const std::vector<std::string> withBanner = places();
    API::Instance().HideBanner();
    // One frame, for the layout to take up the room that the banner leaves.
    game.Step();
    EXPECT_EQ(places(), withBanner);
}

TEST_F(HomeTest, TheAwardsListClosesThePopupsAndLeavesTheHomeScreenBelowIt) {
    OpenHome(5);
    // Two popups lie one above the other before the list opens, so closing just the top one would
    // not be enough.
    CanvasManager::Push(SettingPopup, {false});
    CanvasManager::Push(SpinPopup);
    CanvasManager::Push(AchievementPopup);
    EXPECT_FALSE(CanvasManager::IsPopupShow());
    EXPECT_EQ(CanvasManager::GetCurrentMenu()->UIIdentifier, AchievementPopup);
    // The tile is covered by the list. It can be reached again only after the list has closed,
    // which the last check confirms.
    EXPECT_FALSE(game.FindControl("Awards"));

    game.Run(1);
    game.Tap("Close");
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsOpen(AchievementPopup); }, 1));
    EXPECT_EQ(CanvasManager::GetCurrentMenu()->UIIdentifier, GlobalUIInfo::GameplayMenu);
    EXPECT_TRUE(game.FindControl("Awards"));
}

TEST_F(HomeTest, TheBackKeyClosesEachScreenThatOpensByItself) {
    const auto expectBackCloses = [this](std::string_view screen) {
        game.WaitForScreen(screen);
        game.Run(2);
        if (screen == LotteryPopup) game.Tap("Free box 1");
        // The way out shows late on some of them.
        game.Run(3.5f);
        game.Press(Key::Escape);
        EXPECT_TRUE(game.RunUntil([] { return !CanvasManager::IsPopupShow(); }, 3)) << screen;
    };
    const int level = RemoteConfigManager::Instance().lotteryConfig.LevelShowLottery.back();
    // Two finds at once give two visits: the hero comes up on the first and the skin on the next.
    HomePopup::Statics() = {
        .newCharacterAvailable = true, .newCharacterRescueID = ShotgunId, .newSkin = true, .idNewSkin = 2};
    OpenHome(level + 1);
    expectBackCloses(NewCharacterPopup);
    game.LoadMainScene();
    expectBackCloses(NewSkinPopup);

    // The lottery is made due here and the daily reward after it, so that each is closed on a
    // visit of its own. Together they would lie one above the other.
    Data().SetLevelShowLottery(0);
    game.LoadMainScene();
    expectBackCloses(LotteryPopup);

    Data().SetDay(0);
    game.LoadMainScene();
    expectBackCloses(DailyRewardPopup);
}

TEST_F(HomeTest, APlayerWhoHasWonEveryLevelIsOfferedTheLastOneAgain) {
    // One past the last level, 100. The label must stop at 100, both on the home screen and after
    // PLAY.
    game.OpenHome(GameConfiguration::TotalLevel + 1);
    EXPECT_THAT(game.Texts(), Contains("LEVEL 100"));
    game.Tap("PLAY");
    EXPECT_THAT(game.Texts(), Contains("LEVEL 100"));
}

TEST(HomeLayoutTest, NoControlCoversTheSquadInAnyLevel) {
    GameHarness game({.houseAds = true});
    // Nine heroes are named and the pistol hero is there without being named, which makes ten.
    // That is why the loop over the members below runs up to and including the size of this list.
    const LevelSetup everyone{
        .squad = {Ak47, TwoPistol, Archer, Bazoka, Gatling, Flamethrower, Shotgun, Shuriken, Witch}};
    for (int level = 2; level <= GameConfiguration::TotalLevel; ++level) {
        game.OpenHome(level, everyone);
        // The squad and the controls are measured only once PLAY can be reached, when the home
        // screen is ready for the player.
        ASSERT_TRUE(game.RunUntil([] { return GameHarness::FindControl("PLAY").has_value(); }));
        for (size_t i = 0; i <= everyone.squad.size(); ++i) {
            const Vec2 feet = WorldToLayout(game.Member(i).Position());
            // The first half matters too: a hero standing off the screen would have no control
            // over his feet either.
            EXPECT_TRUE(ScreenRect().Contains(feet) && !HitTest(feet).control)
                << "level " << level << ", hero " << i;
        }
    }
}

TEST_F(HomeTest, HeroesBoughtAtHomeJoinTheSquadAtOnceAndSurviveARelaunch) {
    using GameConfiguration::GetDiamondUnlockChar;
    // Enough for exactly these two heroes, so a third purchase has to end in the shop.
    Data().SetDiamond(GetDiamondUnlockChar(ShotgunId) + GetDiamondUnlockChar(ArcherId));
    OpenHome(5);
    game.Tap("Buy hero 3");
    // The next in the order of sale is the shotgun hero, who was passed over when hero 3 was
    // bought directly.
    game.Tap("Recruit next hero");
    EXPECT_THAT(game.LivingSquad(), ElementsAre(Pistol, Archer, Shotgun));
    EXPECT_TRUE(game.FindControl("Upgrade hero 7"));

    game.Tap("Recruit next hero");
    EXPECT_TRUE(game.IsOpen(IAPShopPopup));
    game.Relaunch();
    // The starting hero and the two bought ones, read back after the restart. This fails if a
    // purchase reaches the squad but not the save file.
    EXPECT_EQ(Data().NumberCharaterUnlock(), 3);
    EXPECT_EQ(Data().Diamond(), 0);
}

TEST_F(HomeTest, ACardOffersAnAdOnceItsUpgradesHaveUsedUpTheCoins) {
    using GameConfiguration::GetCoinUpgradeChar;
    const std::int64_t secondPrice = GetCoinUpgradeChar(PistolId, 2);
    // The price of the first upgrade plus that of the second. One tap takes the first price and
    // leaves exactly the second.
    Data().SetCoin(GetCoinUpgradeChar(PistolId, 1) + secondPrice);
    OpenHome(5, {Shotgun});
    game.Tap("Upgrade hero 0");
    EXPECT_FALSE(game.FindControl("Upgrade hero 0"));
    // The change to an ad concerns the one card; the other hero can still be upgraded for coins.
    EXPECT_TRUE(game.FindControl("Upgrade hero 7"));

    game.Tap("Upgrade hero 0 for ad");
    EndAd(true);
    EXPECT_EQ(LevelOf(PistolId), 3);
    // The upgrade for the ad raised the level from 2 to 3 and left the coins as they were.
    EXPECT_EQ(Data().Coin(), secondPrice);
}

TEST_F(HomeTest, TheUpgradeTutorialOnlyAsksForWhatCanBePaid) {
    OpenHome(2);
    // With no coins the tutorial would ask for an upgrade that cannot be bought while it blocks
    // PLAY, and the player would be stuck.
    ReturnHomeBeforeTheUpgradeTutorial(0);
    EXPECT_TRUE(game.FindControl("PLAY"));

    ReturnHomeBeforeTheUpgradeTutorial(1000);
    // While the tutorial waits for its tap, PLAY is out of reach. The upgrade completes it and
    // gives PLAY back.
    EXPECT_FALSE(game.FindControl("PLAY"));
    game.Tap("Upgrade hero 0");
    EXPECT_TRUE(Data().UpgradeTut());
    EXPECT_TRUE(game.FindControl("PLAY"));
}

TEST_F(HomeTest, TheUpgradeBubbleHidesNoNameOfTheSideColumn) {
    OpenHome(2);
    ReturnHomeBeforeTheUpgradeTutorial(1000);
    std::optional<Rect> bubble;
    std::vector<std::pair<std::string, Rect>> names;
    // One pass over the visible texts collects the bubble and the names. The bubble is known by
    // its words, and the area measured is that of the parent, the box around them.
    Scene::ForEach<UIText>([&](const UIText& text) {
        if (!text.GetEntity().IsActiveInHierarchy()) return;
        if (text.Text() == "Upgrade to hit harder!")
            bubble = RectOf(*text.GetEntity().Parent()).ScreenBounds();
        for (const char* name : {"Heroes", "Items", "Shop"}) {
            if (text.Text() == name) names.emplace_back(name, RectOf(text).ScreenBounds());
        }
    });
    ASSERT_TRUE(bubble);
    // Exactly three: a name missing or renamed would otherwise drop out of the check unnoticed.
    ASSERT_EQ(names.size(), 3u);
    for (const auto& [name, area] : names) EXPECT_FALSE(area.Overlaps(*bubble)) << name;
}

TEST_F(HomeTest, TheSkinTutorialLeadsTapByTapAndNeverAsksForASkinThatIsWorn) {
    // Starts the lesson anew for skin 2. The records are set before the load, which brings up the
    // home screen that reads them.
    const auto visitWithTutorial = [this] {
        Data().SetSelectSkinTut(false);
        Data().SetIdSelectSkinTut(2);
        game.LoadMainScene();
    };
    OpenHome(5);
    // Owned but not worn, which is the state the lesson is for.
    Data().UnlockSkinByIdCharacterNotSelected(PistolId, 2);
    visitWithTutorial();
    for (const char* step : {"Heroes", "Skin 2", "Select skin"}) {
        game.Run(1);
        // Exactly one control can be reached at each step, so the player can tap nothing but the
        // one being taught.
        EXPECT_THAT(ReachableControls(), ElementsAre(testing::Field(&ReachableControl::name, step)));
        game.Tap(step);
    }
    EXPECT_TRUE(Data().SelectSkinTut());
    EXPECT_EQ(Data().GetSkinByIdCharacter(PistolId), 2);

    // The skin is put on, as an offer does, while the first step is showing.
    Data().SetSkinByIdCharacter(PistolId, 0);
    visitWithTutorial();
    Data().SetSkinByIdCharacter(PistolId, 2);
    // The lesson has nothing left to teach by now. Close can be tapped on the next screen, so the
    // player is not held there, and the lesson counts as done.
    game.Tap("Heroes");
    game.Tap("Close");
    EXPECT_TRUE(Data().SelectSkinTut());
}

TEST_F(HomeTest, TheLevelArrowsStepOnceWithoutLeavingHomeAndStopAtTheFurthestLevel) {
    OpenHome(2);
    game.Run(1);
    EXPECT_FALSE(game.FindControl("Previous level"));
    OpenHome(3);
    game.Run(1);
    EXPECT_FALSE(game.FindControl("Next level"));

    // The arrow has to work whatever this flag says, so it is cleared by hand before the tap.
    GameplayMenu::Statics().isHome = false;
    game.Tap("Previous level");
    // Level 3 is stored as 2 and the tap makes it 1. This second step, straight after it, must
    // change nothing more, and the arrow forward then leads back to 2.
    HomePopup::Instance().SelectWorld(false);
    EXPECT_EQ(Data().CurrentLevel(), 1);
    game.Tap("Next level");
    EXPECT_EQ(Data().CurrentLevel(), 2);
}

TEST_F(HomeTest, OnlyLevelsThatWereReachedCanBeChosen) {
    OpenHome(2);
    OpenHome(5);
    game.Tap("Levels");
    game.WaitForScreen(SelectLevelPopup);
    // Level 5 is the next to play and so the last that can be chosen; level 6 is shown as out of
    // reach.
    EXPECT_TRUE(game.FindControl("Level 5"));
    EXPECT_FALSE(game.FindControl("Level 6"));
    game.Tap("Level 2");
    // Level 2, stored counting from zero. Choosing it also starts it, without a tap on PLAY.
    EXPECT_EQ(Data().CurrentLevel(), 1);
    EXPECT_TRUE(game.RunUntil([] { return GameplayMenu::Statics().isGamePlay; }));
}

TEST_F(HomeTest, TheLevelsOpenAtThePageOfTheNextLevelToPlay) {
    // Twenty to a page.
    constexpr int level = 45;
    OpenHome(level);
    game.Tap("Levels");
    game.WaitForScreen(SelectLevelPopup);
    // Pages count from zero: levels 41 to 60 are on page 2, since (45 - 1) / 20 is 2.
    EXPECT_EQ(Pager().CurrentPage(), 2);
    EXPECT_TRUE(game.FindControl(fmt::format("Level {}", level)));
}

TEST_F(HomeTest, PagesTurnOnAFlickAndOtherwiseSnapToTheNearest) {
    struct Swipe {
        float distance;
        float seconds;
        int page;
    };
    OpenHome(5);
    game.Tap("Levels");
    game.WaitForScreen(SelectLevelPopup);
    // Each swipe starts from the page the last one ended on, and a negative distance leads onward.
    // 300 in 0.1 seconds is a flick and turns one page, except before the first. The same 300 in
    // 0.8 seconds falls back, and so does a quick 80, which is too short. A slow 900 passes the
    // middle of the next page and stays there.
    for (const Swipe swipe : {Swipe{300, 0.1f, 0},
                              {-300, 0.1f, 1},
                              {-300, 0.8f, 1},
                              {-80, 0.1f, 1},
                              {-900, 0.8f, 2},
                              {300, 0.1f, 1}}) {
        // The drag is centred on the middle of the screen, so that long ones begin and end inside
        // it.
        game.Drag({-swipe.distance / 2, 0}, {swipe.distance / 2, 0}, swipe.seconds);
        game.Run(1);
        EXPECT_EQ(Pager().CurrentPage(), swipe.page) << swipe.distance << " in " << swipe.seconds;
        // CurrentPage is the page aimed at and GetNearestPage the one the content lies at, so
        // together they show that the glide has arrived.
        EXPECT_EQ(Pager().GetNearestPage(), swipe.page);
    }

    // Far past the end: the pager stops at the last page, index 4, which the label counts from one
    // as 5/5.
    Pager().LerpToPage(9);
    game.Run(1);
    EXPECT_EQ(Pager().pageNumTxt->Text(), "5/5");
    EXPECT_FALSE(game.FindControl("Next page"));

    // A jump ends a glide.
    game.Tap("Previous page");
    // The glide to the page before is still under way here. If it went on, it would pull the
    // content away from page 0 during the next second.
    Pager().SetPage(0);
    game.Run(1);
    EXPECT_EQ(Pager().GetNearestPage(), 0);
}

// Some players keep their games deep in a backup, in folders without a space to break a line at.
TEST(HomeSaveNoticeTest, ReadsWholeInItsBoxForALongFolderAndTheSkinLessonLeavesItClear) {
    // The log and the folder are declared before the game, so they are destroyed after it and are
    // still there while it shuts down.
    const CapturedLog log;
    const TemporaryFolder folder;
    std::filesystem::path deep = folder.path;
    while (deep.string().size() < 240) deep /= "backup-of-the-family-computer";
    std::filesystem::create_directories(deep);
    // A plain file takes the place where the game expects its data folder. The folder cannot be
    // created there, so nothing can be saved and the notice comes up.
    std::ofstream(deep / "data") << "";
    GameHarness game({.dataFolder = deep / "data"});
    game.OpenHome(5);
    game.Data().UnlockSkinByIdCharacterNotSelected(0, 2);
    game.Data().SetSelectSkinTut(false);
    game.Data().SetIdSelectSkinTut(2);
    game.LoadMainScene();
    game.Run(1);

    const SaveNotice& notice = *Scene::FindFirst<SaveNotice>();
    // Everything below measures the notice, so there is no point in going on without it.
    ASSERT_TRUE(notice.panel->IsActiveInHierarchy());
    const Rect box = notice.text->GetRect().LocalRect();
    const Rect text = notice.text->TextRect();
    // Both corners of the laid out text must lie in its box. A path that cannot be broken would
    // run out at the side, and too many lines at the bottom.
    EXPECT_TRUE(box.Contains(text.min) && box.Contains(text.max)) << notice.text->Text();

    std::optional<Rect> bubble;
    Scene::ForEach<UIText>([&](const UIText& label) {
        if (label.GetEntity().IsActiveInHierarchy() && label.Text() == "Put on your new skin!")
            bubble = RectOf(*label.GetEntity().Parent()).ScreenBounds();
    });
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->Overlaps(RectOf(*notice.panel).ScreenBounds()));
}

TEST_F(HomeTest, AfterAWinTheHomeScreenShowsNoHealthBarOverTheHeroes) {
    game.StartLevel(5);
    game.Run(1);
    // Wins the level at once by sending the event, without fighting it.
    PostEvent(EventID::Win, nullptr);
    game.WaitForScreen(GlobalUIInfo::WinPopup);
    game.Tap("No thanks");
    bool barShown = false;
    // Looks after every frame for five seconds, 300 times in all, because a bar that flashes up
    // while the screens change would be gone by a single check at the end.
    for (float seconds = 0; seconds < 5; seconds += 1.0f / 60) {
        game.Run(1.0f / 60);
        // The size is asked again each frame, as the squad of the level gives way to that of the
        // home screen during the loop.
        for (size_t member = 0; member < GameHarness::LivingSquad().size(); ++member)
            barShown |= game.Member(member).canvasCharacterController->healthParentObj->IsActiveInHierarchy();
    }
    // Shows that the home screen was reached, without which the absence of a bar would say nothing
    // about it.
    EXPECT_TRUE(game.FindControl("PLAY"));
    EXPECT_FALSE(barShown);
}

}  // namespace
}  // namespace ragtag
