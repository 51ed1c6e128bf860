/// Pauses, popups, ads, a loss and a revive in any order: the level stands still under them and then goes on.
#include "engine/audio/AudioSource.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/CanvasManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/level/missions/MissionIngameData.h"
#include "game/services/API.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

// Unscoped, so the traces can print a value as a number: "1 over 0" is Crate over Settings. A new
// value needs a case in Open and a way out in Leave.
enum Interruption { Settings, Crate, Mission, EmptyItem };

class InterruptionsTest : public GameTest {
protected:
    // Opens the screen directly and runs no frame, so two calls in a row stack two screens within
    // one frame, and a screen can come up where its button could not be reached.
    static void Open(Interruption what) {
        switch (what) {
            case Settings:
                return GameplayMenu::I()->OpenSettting(true);
            case Crate:
                CanvasManager::Push(GlobalUIInfo::SlotMachineBoosterItemPopup);
                return;
            case Mission:
                CanvasManager::Push(
                    GlobalUIInfo::MissionIngamePopup,
                    {MissionType::NormalFixer, MissionIngameData::InfoOf(MissionIngameName::LampMedRoom),
                     Callback<>()});
                return;
            case EmptyItem:
                CanvasManager::Push(GlobalUIInfo::BuyItemPopup, {ItemIngameType::Shield});
                return;
        }
    }
    /// The long way round: through an ad or the shop, where the screen offers them.
    void Leave(Interruption what) {
        // Counted before anything is tapped, since the screen to leave may lie on top of another.
        // With two popups up, the wait at the end is over when one is left, and the lower one
        // stays open.
        const int popups = Popups();
        if (what == Crate) {
            game.Tap("Prize 2");
            WatchAd();
        } else if (what == EmptyItem) {
            // With no diamonds the purchase cannot go through, and the button leads to the shop
            // instead.
            game.Data().SetDiamond(0);
            game.Tap("BUY diamond");
            game.WaitForScreen(GlobalUIInfo::IAPShopPopup);
            game.Press(Key::Escape);
            // The shop is one more popup on the same stack. Only when the count is back to what it
            // was does "Close" belong to the item screen.
            game.WaitFor("the shop to close", [&] { return Popups() == popups; });
            game.Tap("Close");
        } else {
            game.Tap("CONTINUE");
        }
        game.WaitFor("the screen to close", [&] { return Popups() < popups; });
    }
    // The ad comes up some time after the tap, and there has to be one showing before it can be
    // finished.
    void WatchAd() {
        game.WaitFor("the ad", [this] { return game.Ads().showing.has_value(); });
        game.Ads().FinishRewarded();
    }
    // Needs a fallen squad. It returns only when isLose is cleared, so the caller can go straight
    // on to measure time or to fell the squad again.
    void Revive() {
        game.WaitForScreen(GlobalUIInfo::RevivePopup);
        game.Tap("REVIVE");
        WatchAd();
        game.WaitFor("the revive", [] { return !ZombieModeManager::Instance().isLose; });
    }

    static int Popups() { return CanvasManager::GetUIStackCount(eUILayer::Popup); }
    static int MutedSources() {
        int muted = 0;
        Scene::ForEach<AudioSource>([&](const AudioSource& source) { muted += source.mute; });
        return muted;
    }
    // Run takes real seconds and Time::Now follows the game's clock: a held level gives 0, and one
    // at full speed gives realSeconds back.
    double GameSecondsIn(float realSeconds) {
        const double start = Time::Now();
        game.Run(realSeconds);
        return Time::Now() - start;
    }
    // Closing a screen starts a count before the level moves, so that is waited out first. Then
    // half a real second has to be worth half a game second, within 0.01.
    void ExpectRunningWithSound() {
        constexpr float countdownSeconds = 2;
        game.Run(countdownSeconds);
        EXPECT_NEAR(GameSecondsIn(0.5f), 0.5, 0.01);
        EXPECT_EQ(MutedSources(), 0);
    }
};

TEST_F(InterruptionsTest, OfTwoScreensOnlyTheLastToCloseLetsTheLevelGoOn) {
    StartInHall();
    for (const Interruption below : {Settings, Crate, Mission, EmptyItem}) {
        for (const Interruption above : {Settings, Crate, Mission, EmptyItem}) {
            if (above == below) continue;
            SCOPED_TRACE(testing::Message() << above << " over " << below);
            const double start = Time::Now();
            Open(below);
            Open(above);
            Leave(above);
            game.Run(2);
            EXPECT_GT(MutedSources(), 0);
            Leave(below);
            // Compared exactly, because not one frame of game time may pass from before the first
            // screen opens until the second has closed. It has to be read before the count below
            // runs out.
            EXPECT_EQ(Time::Now(), start);
            ExpectRunningWithSound();
        }
    }
}

// All rounds share one level, so each has to end with the squad revived, or the next would have
// nobody to fell.
TEST_F(InterruptionsTest, AScreenBetweenTheFallAndTheReviveOnlyPutsTheOfferOff) {
    StartInHall();
    for (const Interruption what : {Settings, Crate, Mission, EmptyItem}) {
        SCOPED_TRACE(what);
        game.KillSquad();
        Open(what);
        game.Run(3);
        EXPECT_FALSE(game.IsOpen(GlobalUIInfo::RevivePopup));
        Leave(what);
        Revive();
        ExpectRunningWithSound();
    }
}

TEST_F(InterruptionsTest, SettingsThatOpenInTheFrameOfTheReviveOfferDoNotFreezeItsCount) {
    StartInHall();
    // A trial run that counts the frames from the fall to the offer, so that the loop below can
    // aim at that frame.
    int framesToOffer = 0;
    game.KillSquad();
    for (; !game.IsOpen(GlobalUIInfo::RevivePopup); ++framesToOffer) game.Step();
    Revive();

    // A key works its button a frame or two after it goes down.
    for (int early = 1; early <= 4; ++early) {
        SCOPED_TRACE(early);
        game.KillSquad();
        // Stops a few frames short of the offer. Trying 1 to 4 frames puts the settings just
        // before, in or just after the frame of the offer, however long the key takes.
        for (int frame = 0; frame < framesToOffer - early; ++frame) game.Step();
        game.Press(Key::Escape);
        if (game.IsOpen(GlobalUIInfo::SettingPopup)) Leave(Settings);
        game.WaitForScreen(GlobalUIInfo::RevivePopup);
        // The button appears once the offer's count has run, so a frozen count shows up as a
        // timeout here.
        EXPECT_TRUE(game.RunUntil([this] { return game.FindControl("No thanks").has_value(); }, 4));
        Revive();
        ExpectRunningWithSound();
    }
}

TEST_F(InterruptionsTest, AnAdInTheMiddleOfAFightHoldsTheLevel) {
    StartInHall();
    API::Instance().ShowReward({game.Member(), [](bool) {}}, AnalyticID::RewardPlaceID::GetItemAdsIngame);
    game.WaitFor("the ad", [this] { return game.Ads().showing.has_value(); });
    EXPECT_EQ(GameSecondsIn(1), 0);
    // Ends the ad by Close, where WatchAd uses FinishRewarded, so the level has to go on after
    // either.
    game.Ads().Close();
    ExpectRunningWithSound();
}

TEST_F(InterruptionsTest, ALevelThatIsLeftUnderAScreenHandsNoPauseToTheNext) {
    for (const Interruption what : {Settings, Crate, Mission, EmptyItem}) {
        SCOPED_TRACE(what);
        StartInHall();
        game.SpawnZombie(ZombieType::Normal, At(12, 4));
        Open(what);
        game.Run(0.5f);
        // The level is started again without leaving the screen, so nothing but the new start can
        // lift the pause and the mute.
        StartInHall();
        game.SpawnZombie(ZombieType::Normal, At(12, 4));
        ExpectRunningWithSound();
    }
    // Nor the silence of a shop that was still open.
    PostEvent(EventID::ShowPopupMuteAudioGameplay, nullptr);
    // No screen stands behind that event, so the new level cannot count on one closing to bring
    // the sound back.
    StartInHall();
    game.SpawnZombie(ZombieType::Normal, At(12, 4));
    ExpectRunningWithSound();
}

}  // namespace
}  // namespace ragtag
