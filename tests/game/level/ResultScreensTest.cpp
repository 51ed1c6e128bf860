/// What the win, revive and lose screens pay, and where they lead.
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/SceneLoadManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/level/results/LosePopup.h"
#include "game/level/results/WinPopup.h"
#include "game/services/API.h"
#include "game/ui/common/AddItemEffectManager.h"
#include "game/ui/common/ToastMgr.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

using testing::Contains;

// These tests end a level by a win or a loss and follow the screens from there to the next level
// or home. Start comes first: it notes the balances that CoinsGained and DiamondsGained are
// measured against, and what a win should pay. Win and Fall then open the first result screen,
// WatchAd sees a rewarded ad through to its end, and WaitForReload carries on until the old level
// has gone. Balances are read from the saved data, not from what the screen shows.
class ResultScreensTest : public GameTest {
protected:
    void Start(int coinsPickedUp) {
        // A win leads on to the third level, which is the hall too.
        game.OpenHome(3, {.plan = Hall});
        StartInHall();
        // Read before the coins are picked up, so that those coins count as gained.
        startCoins = game.Data().Coin();
        startDiamonds = game.Data().Diamond();
        ZombieModeManager::Instance().CollectCoin(coinsPickedUp);
        // Taken from the same source as the game's own payment, so the tests hold when the level's
        // reward is changed.
        winCoins = coinsPickedUp + PhaseManager::Instance().CoinWinPerLevel();
        winDiamonds = PhaseManager::Instance().DiamondPerLevel();
    }
    WinPopup& Win() {
        // Raises the event directly, so no wave has to be fought. The screen that is returned
        // lives only until the level is reloaded.
        PostEvent(EventID::Win, nullptr);
        game.WaitForScreen(GlobalUIInfo::WinPopup);
        return *Scene::FindFirst<WinPopup>();
    }
    void Fall() {
        game.KillSquad();
        game.WaitForScreen(GlobalUIInfo::RevivePopup);
    }
    void WatchAd() {
        // The ad comes some time after the tap, and there is nothing to finish before it shows.
        game.WaitFor("the ad", [&] { return game.Ads().showing.has_value(); });
        game.Ads().FinishRewarded();
    }
    /// Closes the interstitial on the way, if one comes.
    void WaitForReload() {
        // The reference turns empty when its menu is destroyed, which marks the reload. It has to
        // be taken while the old level still stands: taken later it would hold the new menu, and
        // the wait would not end.
        const Ref<GameplayMenu> old = GameplayMenu::I();
        game.WaitFor("the reload", [&] {
            if (game.Ads().showing) game.Ads().Close();
            return !old;
        });
        game.Run(1);
    }
    void Refocus() {
        game.App().SetFocused(false);
        game.App().SetFocused(true);
    }
    std::int64_t CoinsGained() { return game.Data().Coin() - startCoins; }
    std::int64_t DiamondsGained() { return game.Data().Diamond() - startDiamonds; }

    std::int64_t startCoins = 0;
    std::int64_t startDiamonds = 0;
    std::int64_t winCoins = 0;
    std::int64_t winDiamonds = 0;
};

TEST_F(ResultScreensTest, AWinPaysOnceAndTheNextLevelFollows) {
    Start(120);
    Win();
    EXPECT_EQ(game.CountEvents("world_win_2"), 1);

    // With an ad that cannot show, GET BONUS must add nothing and must leave the way on through
    // "No thanks" open.
    game.Ads().failToShow = true;
    game.Tap("GET BONUS");
    game.Tap("No thanks");
    WaitForReload();
    EXPECT_EQ(CoinsGained(), winCoins);
    EXPECT_EQ(DiamondsGained(), winDiamonds);
    EXPECT_THAT(game.Texts(), Contains("LEVEL 3"));
    EXPECT_TRUE(GameplayMenu::Statics().isGamePlay);
}

TEST_F(ResultScreensTest, QuittingBeforeTheCoinsFlyLosesNothing) {
    Start(120);
    Win();
    // The win is already in the saved data while the balance on screen still shows the old sum.
    // Relaunching at this point shows that the payment does not hang on the animation.
    ASSERT_EQ(AddItemEffectManager::ShownBalance(ItemResourceType::Coin), startCoins)
        << "nothing has flown yet";
    game.Relaunch();
    // Levels count from zero here, so 2 is the third level.
    EXPECT_EQ(game.Data().CurrentLevel(), 2);
    EXPECT_EQ(CoinsGained(), winCoins);
    EXPECT_EQ(DiamondsGained(), winDiamonds);
}

TEST_F(ResultScreensTest, TheAdPaysTheMultiplierUnderTheArrowOnTopOfTheWin) {
    Start(120);
    WinPopup& screen = Win();
    // The first two cases pin the edge between 2 and 3 at -175 and -174. The case at 0 has to stay
    // last, as it leaves the arrow on 5 for the clicks below.
    const std::pair<float, int> cases[]{{-175, 2}, {-174, 3}, {-50, 3}, {45, 5}, {172, 3}, {200, 2}, {0, 5}};
    for (const auto& [x, multiplier] : cases) {
        screen.arrowTrans->SetAnchoredPosition({x, 0});
        EXPECT_EQ(screen.ValueCoinGet(), multiplier) << x;
    }

    // Two clicks with no frame between them, of which only one may lead to a payment.
    screen.GetX2RewardClick();
    screen.GetX2RewardClick();
    WatchAd();
    WaitForReload();
    // The win itself pays once and the ad five times more, 1 + 5 = 6. Diamonds are not multiplied.
    EXPECT_EQ(CoinsGained(), 6 * winCoins);
    EXPECT_EQ(DiamondsGained(), winDiamonds);
}

TEST_F(ResultScreensTest, AToastOverTheWinStandsClearOfItsTitleAndItsTexts) {
    Start(0);
    const Entity& screen = Win().GetEntity();
    game.Run(1);
    ToastMgr::Show("Reward received!");
    game.Run(0.5f);
    const Rect toast = RectOf(*ToastMgr::Instance().panel).ScreenBounds();
    int texts = 0;
    Scene::ForEach<UIText>([&](const UIText& text) {
        const Entity& entity = text.GetEntity();
        bool onTheWin = false;
        // Climbs from the text through its parents, as only texts somewhere below the win screen
        // are to be checked.
        for (const Entity* above = &entity; above; above = above->Parent()) onTheWin |= above == &screen;
        if (!onTheWin || !entity.IsActiveInHierarchy() || text.Text().empty()) return;
        ++texts;
        EXPECT_FALSE(RectOf(text).ScreenBounds().Overlaps(toast)) << text.Text();
    });
    // Without this the test would pass even if the loop had found no text to compare.
    EXPECT_GT(texts, 3);

    // Once the win has gone, the same message moves out of the level's top row.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    game.Run(0.1f);
    const Rect level = RectOf(*GameplayMenu::I()->levelText).ScreenBounds();
    EXPECT_FALSE(RectOf(*ToastMgr::Instance().panel).ScreenBounds().Overlaps(level));
}

TEST_F(ResultScreensTest, TheReviveOfferOutlastsAFailedAdAndCanBeMadeAgain) {
    Start(0);
    Fall();
    game.Run(2);
    game.Tap("REVIVE");
    game.WaitFor("the ad", [&] { return game.Ads().showing.has_value(); });
    // The ad stays open for longer than the offer would last, and is then closed without its
    // reward. The offer still shows 3 afterwards, so the time behind the ad has not used it up.
    game.Run(6);
    game.Ads().Close();
    game.Run(0.5f);
    EXPECT_THAT(game.Texts(), Contains("3"));

    game.Tap("REVIVE");
    WatchAd();
    // Long enough for a countdown left running to reach its end, which would open a screen over
    // the revived squad.
    game.Run(6);
    EXPECT_EQ(game.LivingSquad().size(), 1u);
    EXPECT_FALSE(CanvasManager::IsPopupShow());
    EXPECT_FALSE(game.Ads().bannerShowing);

    Fall();
    game.Tap("No thanks");
    game.WaitForScreen(GlobalUIInfo::LosePopup);
    EXPECT_TRUE(game.LivingSquad().empty());
    // Nothing was picked up, so there is no bonus to tap, unlike after the loss with 100 coins
    // below.
    EXPECT_FALSE(game.FindControl("GET BONUS"));
}

TEST_F(ResultScreensTest, ALossPaysTheCoinsPickedUpAndLeadsHome) {
    Start(100);
    Fall();
    game.Run(2);
    // The button to decline comes between the second and the third second of the offer.
    EXPECT_FALSE(game.FindControl("No thanks"));
    game.Run(1);
    EXPECT_TRUE(game.FindControl("No thanks"));
    // Nobody taps here: the offer runs out and leads to the lose screen by itself.
    game.WaitForScreen(GlobalUIInfo::LosePopup);
    EXPECT_EQ(game.CountEvents("world_lose_2"), 1);

    game.Tap("GET BONUS");
    WatchAd();
    game.Tap("REPLAY");
    WaitForReload();
    // The 100 coins picked up come to three times their sum with the ad. The level's own reward
    // for a win is not in it.
    EXPECT_EQ(CoinsGained(), 300);
    EXPECT_EQ(game.Data().CurrentLevel(), 1);
    EXPECT_TRUE(GameplayMenu::I()->menuContent->IsActiveInHierarchy());
}

TEST_F(ResultScreensTest, AfterTheAdThatFollowsReplayTheLossIsNotShownAgain) {
    Start(0);
    Fall();
    game.Tap("No thanks");
    game.WaitForScreen(GlobalUIInfo::LosePopup);
    // With no interval to wait for, an interstitial is due as soon as REPLAY is tapped.
    API::Instance().apiInfor.InterstitialInterval = 0;
    game.Tap("REPLAY");
    game.WaitFor("the ad", [&] { return game.Ads().showing.has_value(); });
    game.Ads().Close();
    const Ref<GameplayMenu> old = GameplayMenu::I();
    float shownFor = 0;
    while (old) {
        // Goes frame by frame, so that even a short return of the lose screen is added up. One
        // frame of it is allowed.
        game.Run(1.0f / 60);
        if (game.IsOpen(GlobalUIInfo::LosePopup)) shownFor += 1.0f / 60;
    }
    EXPECT_LE(shownFor, 1.0f / 60);
}

/// Back in focus, each result screen stands at full size again.
TEST_F(ResultScreensTest, BackInFocusTheWinOffersToDeclineAtOnce) {
    Start(0);
    const WinPopup& win = Win();
    ASSERT_FALSE(game.FindControl("No thanks"));
    // Half size stands for a screen caught midway through its opening when the focus is lost.
    win.loseItBtn->Parent()->SetLocalScale(0.5f);
    Refocus();
    EXPECT_EQ(win.loseItBtn->Parent()->LocalScale(), (Vec2{1, 1}));
    EXPECT_TRUE(game.FindControl("No thanks"));
}

TEST_F(ResultScreensTest, BackInFocusTheLossStandsAtFullSize) {
    Start(0);
    Fall();
    game.Tap("No thanks");
    game.WaitForScreen(GlobalUIInfo::LosePopup);
    const auto& lose = *Scene::FindFirst<LosePopup>();
    lose.panelContent->SetLocalScale(0.5f);
    lose.buttonContent->SetLocalScale(0.5f);
    Refocus();
    EXPECT_EQ(lose.panelContent->LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(lose.buttonContent->LocalScale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace ragtag
