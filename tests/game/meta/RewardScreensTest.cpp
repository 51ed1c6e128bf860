/// The shop, the wheel, the lottery, the card board and the daily reward, as a player taps through them.
#include <set>

#include "game/framework/CanvasManager.h"
#include "game/framework/PopupAnimation.h"
#include "game/meta/home/ScrollSnapRect2.h"
#include "game/meta/rewards/DailyRewardDue.h"
#include "game/meta/rewards/LotteryPopup.h"
#include "game/meta/rewards/PickerWheel.h"
#include "game/meta/rewards/PieceController.h"
#include "game/meta/rewards/SpinPopup.h"
#include "game/meta/shop/IAPShopPopup.h"
#include "game/savegame/SaveGameManager.h"
#include "game/services/ResetTimer.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "platform/Platform.h"
#include "support/MetaTest.h"

namespace ragtag {
namespace {

using namespace std::chrono;
using testing::Contains;
using testing::StartsWith;

class RewardScreensTest : public MetaTest {
protected:
    /// Long enough for any coins to fly in.
    static constexpr float Settle = 3;

    void SetUp() override { game.OpenHome(6, {.plan = Hall}); }

    // Returns once the screen is open. The reference is to the base type, so a test that needs
    // more has to cast it.
    BaseUIMenu& Open(std::string_view path, const UIArgs& args = {}) {
        BaseUIMenu& screen = CanvasManager::Push(path, args);
        game.WaitForScreen(path);
        return screen;
    }
    // Closes whatever is open first, so that the screen is built anew from the records as they are
    // now.
    void Reopen(std::string_view path) {
        CanvasManager::PopAllLayer(eUILayer::Popup);
        Open(path);
    }
    void WaitForAd() {
        game.WaitFor("the ad", [&] { return game.Ads().showing.has_value(); });
    }
    // Watches to the end, which earns the reward. The short run afterwards lets the game act on
    // it.
    void WatchAd(std::string_view button) {
        game.Tap(button);
        WaitForAd();
        game.Ads().FinishRewarded();
        game.Run(0.1f);
    }
    // Closes the ad early, so whatever was promised for it must not be given.
    void SkipAd(std::string_view button) {
        game.Tap(button);
        WaitForAd();
        game.Ads().Close();
        game.Run(0.1f);
    }
    /// Taps where the button is, again and again, as fast as frames go.
    void Hammer(std::string_view button) {
        game.WaitFor(button, [&] { return CanTap(button); });
        const Vec2 position = game.FindControl(button)->position;
        // The position stays fixed while the screen may change beneath it, so later taps also land
        // on whatever takes the button's place. A purchase or reward must still happen just once.
        for (int tap = 0; tap < 8; ++tap) game.TapAt(position);
    }
    /// By name alone, since one label may be part of another.
    static bool CanTap(std::string_view name) {
        const auto control = GameHarness::FindControl(name);
        return control && control->name == name;
    }
    // Sets the local time, as a player reads it. A time of more than a day runs on into the days
    // that follow.
    void SetClock(year_month_day date, seconds time) { game.Clock().now = local_days(date) + time; }
    static RemoteRecords& Remote() { return RemoteConfigManager::Instance(); }
};

TEST_F(RewardScreensTest, TheShopSellsAPackOnceForTheLastDiamondsAndThenTurnsToItsDiamonds) {
    Data().SetCoin(0);
    // Exactly the price of the chest, so a second sale from the repeated taps could not be paid
    // for.
    Data().SetDiamond(50);
    Open(GlobalUIInfo::IAPShopPopup, {3});
    EXPECT_THAT(game.Texts(), Contains("+ 4500 Coins"));
    Hammer("Chest of Coins");
    game.Run(Settle);
    EXPECT_EQ(Data().Coin(), 4500);
    EXPECT_EQ(Data().Diamond(), 0);
    // With no diamonds left the shop turns to page 2, counted from zero, where they are sold.
    EXPECT_EQ(IAPShopPopup::I()->scrollSnapRect->CurrentPage(), 2);

    // The skipped ad pays nothing: the 10 diamonds at the end come from the watched one alone.
    SkipAd("Handful of Diamonds");
    WatchAd("Handful of Diamonds");
    game.Tap("More coins");
    game.Run(1);
    WatchAd("Bag of Coins");
    game.Relaunch();
    EXPECT_EQ(Data().Diamond(), 10);
    // 4500 from the chest and 500 from the bag, read after a restart, so the payments must have
    // been saved.
    EXPECT_EQ(Data().Coin(), 5000);
}

TEST_F(RewardScreensTest, TheBannerReturnsAfterTheShopUnlessTheLotteryIsBehindIt) {
    // In the second round the lottery stays open beneath the shop, and closing the shop must not
    // bring the banner back over it.
    for (const bool overLottery : {false, true}) {
        if (overLottery) Open(GlobalUIInfo::LotteryPopup);
        Open(GlobalUIInfo::IAPShopPopup);
        EXPECT_FALSE(game.Ads().bannerShowing);
        game.Press(Key::Escape);
        game.Run(0.5f);
        EXPECT_FALSE(game.IsOpen(GlobalUIInfo::IAPShopPopup));
        EXPECT_EQ(game.Ads().bannerShowing, !overLottery);
    }
}

TEST_F(RewardScreensTest, TheWheelPaysOnceWhatIsUnderThePointerWhateverItsSize) {
    for (const int slices : {8, 3, 13, 24}) {
        // Each slice has its own amount, and every other one cannot come up.
        SpinConfig2& config = Remote().spinConfig2 = {.TimeResetSpin = 4};
        for (int i = 0; i < slices; ++i) {
            config.ListTypeSpin.push_back(static_cast<int>(ItemResourceType::Coin));
            config.ListValueSpin.push_back(100 + i);
            // The even slices get a weight of 0 and the odd ones 1. The amounts are 100 plus the
            // index, so every prize that can come up is odd, which the last check relies on.
            config.ListPercentageSpin.push_back(i % 2);
        }
        Data().SetTimeSpin("");
        Reopen(GlobalUIInfo::SpinPopup);
        Data().SetCoin(0);
        Hammer("FREE SPIN");
        game.WaitFor("the result", [] { return CanTap("No thanks"); });

        const PickerWheel& wheel = *SpinPopup::I()->wheel;
        const auto& pieces = wheel.wheelPiecesParent->Children();
        ASSERT_EQ(std::ssize(pieces), slices);
        // The x of a piece's right side is the cosine of its turn. It is largest for the piece
        // that stands upright, which is the one under the pointer at the top.
        const Entity* top = *std::ranges::max_element(pieces, {}, [](auto* each) { return each->Right().x; });
        Hammer("No thanks");
        game.Run(Settle);
        // The prize must be that of the slice the player sees, and paid once in spite of the
        // repeated taps.
        EXPECT_EQ(Data().Coin(), top->Get<PieceController>()->itemSpin.rewardValue) << slices;
        EXPECT_EQ(Data().Coin() % 2, 1);
    }
}

TEST_F(RewardScreensTest, TheWheelsCountsStayLevelWhileItTurnsAndAfter) {
    Reopen(GlobalUIInfo::SpinPopup);
    const auto expectLevel = [] {
        for (const Entity* piece : SpinPopup::I()->wheel->wheelPiecesParent->Children()) {
            const float turn = piece->Get<PieceController>()->labelText->GetEntity().Rotation();
            // The remainder folds the angle to between -180 and 180, so that 359.8 degrees counts
            // as -0.2 and passes as level.
            EXPECT_NEAR(std::remainder(turn, 360.0f), 0, 0.5f);
        }
    };
    Hammer("FREE SPIN");
    game.Run(1);
    expectLevel();
    game.WaitFor("the result", [] { return CanTap("No thanks"); });
    expectLevel();
}

TEST_F(RewardScreensTest, AnAdSpinLeavesTheTimerAloneAndAnotherAdDoublesItsPrize) {
    // A period of four hours and a single slice, one heal item, so the prize is known beforehand.
    Remote().spinConfig2 = {4, {1}, {static_cast<int>(ItemResourceType::Heal)}, {1}};
    const std::string stamp = ResetTimer::Stamp();
    // Stamped with the present time, so the free spin is not due and the wheel can only be turned
    // for an ad.
    Data().SetTimeSpin(stamp);
    Open(GlobalUIInfo::SpinPopup);
    SkipAd("SPIN AGAIN");
    game.Tap("SPIN AGAIN");
    WaitForAd();
    // Five hours pass while the ad is on, more than the period of four. The free spin falls due in
    // the meantime, yet this spin was paid for with the ad and must not use it up.
    game.Clock().Advance(5h);
    game.Run(2);
    game.Ads().FinishRewarded();

    // Skipping leaves the offer open. The watched ad then doubles the one item to two.
    SkipAd("CLAIM x2");
    WatchAd("CLAIM x2");
    EXPECT_EQ(Data().AmountItemIngame(ItemIngameType::Heal), 2);
    EXPECT_THAT(game.Texts(), Contains("You got 2 Heal items"));
    EXPECT_EQ(Data().TimeSpin(), stamp);
}

TEST_F(RewardScreensTest, TheFreeSpinFollowsTheWallClock) {
    struct Case {
        const char* stamp;
        const char* label;
    };
    const auto openAt1am = [&](const char* stamp) {
        CanvasManager::PopAllLayer(eUILayer::Popup);
        SetClock(2031y / March / 1, 1h);
        Data().SetTimeSpin(stamp);
        CanvasManager::Push(GlobalUIInfo::SpinPopup);
    };
    // The period is four hours and it is 01:00. A stamp of 21:00 has just run out, and one of
    // 23:00 has two hours to go. A stamp of 01:10 would leave 4:10, which is cut to 4:00.
    for (const auto& [stamp, label] : {Case{"", "Ready"},
                                       {"last Tuesday", "Ready"},
                                       {"2031-02-28 21:00:00", "Ready"},
                                       {"2031-02-28 23:00:00", "02:00:00"},
                                       // From a clock that ran ahead, or put back past the stamp: a whole
                                       // period, never longer and never shorter.
                                       {"2031-03-01 07:00:00", "04:00:00"},
                                       {"2031-03-01 01:10:00", "04:00:00"}}) {
        openAt1am(stamp);
        EXPECT_THAT(game.Texts(), Contains(label)) << stamp;
    }
    for (const auto& [stamp, wait] : {std::pair{"2031-02-28 23:00:00", 2h}, {"2032-03-01 01:00:00", 4h}}) {
        openAt1am(stamp);
        game.Run(1);
        EXPECT_FALSE(CanTap("FREE SPIN")) << stamp;
        // Jumps to five seconds before the end and lets those pass frame by frame, to see the
        // button come up while the screen stays open.
        game.Clock().Advance(wait - 5s);
        game.Run(5);
        EXPECT_TRUE(CanTap("FREE SPIN")) << stamp;
    }
}

class LotteryTest : public RewardScreensTest {
protected:
    /// Every box holds 100 coins, unless the best prize is due.
    LotteryPopup& OpenLottery() {
        auto& screen = static_cast<LotteryPopup&>(Open(GlobalUIInfo::LotteryPopup));
        // Replaced after the screen has opened and before a box is tapped, which is in time
        // because a box takes its prize when it is opened.
        screen.listItemLotteryConfigs = {{1, LotteryPopup::TypeItemLottery::COIN, {100}}};
        Data().SetCoin(0);
        game.Run(2);
        return screen;
    }
};

TEST_F(LotteryTest, OneBoxIsFreeAndTheLastHoldsTheBestPrize) {
    OpenLottery();
    // Noted now, because the box goes by another name once the free one has been taken.
    const Vec2 second = game.FindControl("Free box 2")->position;
    Hammer("Free box 1");
    // Straight after the free box, before the others have turned into boxes for an ad. It must not
    // open a second one for nothing.
    game.TapAt(second);
    SkipAd("Ad box 2");
    EXPECT_EQ(Data().CountRewardLottery(), 0);
    // The third ad brings the best prize, a skin, in place of coins. The free box and the first
    // two ads make up the 300.
    for (const char* box : {"Ad box 2", "Ad box 3", "Ad box 4"}) WatchAd(box);
    game.Run(Settle);
    EXPECT_FALSE(game.IsOpen(GlobalUIInfo::LotteryPopup));
    EXPECT_EQ(Data().Coin(), 300);
    EXPECT_NE(Data().GetSkinByIdCharacter(0), 0);
    // The best prize sets the count back to zero, so the next one again takes three ads.
    EXPECT_EQ(Data().CountRewardLottery(), 0);
}

TEST_F(LotteryTest, ClosingBehindTheShopLeavesTheBannerOffItsTabs) {
    BaseUIMenu& lottery = Open(GlobalUIInfo::LotteryPopup);
    Open(GlobalUIInfo::IAPShopPopup);
    // Closes the screen beneath while the shop stays on top. The banner must wait for the shop to
    // close as well.
    lottery.Pop();
    EXPECT_FALSE(game.Ads().bannerShowing);
}

TEST_F(LotteryTest, ABoxPaysThoughTheScreenOrTheGameClosesBeforeItsLidIsOff) {
    OpenLottery();
    game.Tap("Free box 1");
    // The box has only just been tapped and its lid is still moving. The prize must not depend on
    // the end of that animation.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    game.Run(Settle);
    EXPECT_EQ(Data().Coin(), 100);

    // Two ads from earlier visits, so the first one here is the third and brings the skin. The
    // free box and the other ad pay 100 each, which makes 200.
    Data().SetCountRewardLottery(2);
    OpenLottery();
    game.Tap("Free box 1");
    WatchAd("Ad box 2");
    WatchAd("Ad box 3");
    // Comes a moment after the last ad, so the prizes must already have been saved when the boxes
    // were opened.
    game.Relaunch();
    EXPECT_EQ(Data().Coin(), 200);
    EXPECT_NE(Data().GetSkinByIdCharacter(0), 0) << "the third ad, counted across visits";
}

/// Counts the writes of the save file while it lasts.
struct SaveWrites {
    SaveWrites() {
        Platform::Current().dataFolder.afterWrite = [this](const std::string& name) {
            // Other files are written too; a match adds one and anything else adds nothing.
            count += name == SaveGameManager::MANDATORY_SAVE_NAME;
        };
    }
    // The callback holds a pointer to this object, so it must be removed before the object is
    // gone.
    ~SaveWrites() { Platform::Current().dataFolder.afterWrite = nullptr; }
    int count = 0;
};

TEST_F(LotteryTest, AWatchedAdReachesTheDiskInOneWrite) {
    SaveWrites writes;
    const auto writesOfWatching = [&](std::string_view button) {
        game.Tap(button);
        WaitForAd();
        // Set to zero with the ad already on show, so that writes caused by the tap itself are
        // left out.
        writes.count = 0;
        game.AnswerAd([](ScriptedAds& ads) { ads.FinishRewarded(); });
        // Read as soon as the answer has been handled. Two writes would mean that a game ended
        // between them keeps half of the reward.
        return writes.count;
    };

    // A day later, so that the daily reward is due.
    game.Clock().Advance(24h);
    Open(GlobalUIInfo::DailyRewardPopup);
    const int day = Data().Day();
    EXPECT_EQ(writesOfWatching("CLAIM x2"), 1) << "the doubled daily reward";
    EXPECT_EQ(Data().Day(), day + 1);
    game.Run(Settle);

    OpenLottery();
    game.Tap("Free box 1");
    game.Run(Settle);
    EXPECT_EQ(writesOfWatching("Ad box 2"), 1) << "a box for an ad";
    game.Run(Settle);
    EXPECT_EQ(Data().Coin(), 200);
}

TEST_F(RewardScreensTest, CardsNeverRepeatAndAHeroJoinsTheSquadAfterThreeAds) {
    // With skin 1 owned, 2 and 3 are all that is left for the first two cards. They may come in
    // either order, so the check below compares sets.
    Data().UnlockSkinByIdCharacter(0, 1);
    Open(GlobalUIInfo::PersonalPopup);
    for (int card = 1; card <= 5; ++card) Hammer(fmt::format("Flip card {}", card));
    game.Run(1);
    const auto cards = Data().ListPersonalItemData();
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ((std::set{cards[0].rewardValue, cards[1].rewardValue}), (std::set<std::int64_t>{2, 3}));
    EXPECT_EQ(cards[2].rewardType, PersonalRewardType::ITEM) << "no third skin is left";
    EXPECT_THAT(cards[3].rewardID, testing::AnyOf(7, 3, 1));
    EXPECT_NE(cards[3].rewardID, cards[4].rewardID);

    SkipAd("Watch for card 4");
    // Had the skipped ad counted, the button would be gone before the third of these.
    for (int ad = 0; ad < 3; ++ad) WatchAd("Watch for card 4");
    Hammer("Get card 4");
    EXPECT_THAT(game.LivingSquad(), Contains(static_cast<CharacterNameType>(cards[3].rewardID)));
    EXPECT_EQ(game.CountEvents("user_get_skin_personal"), 1);

    // The skin of the first card is now owned by other means. That card must stop asking for ads,
    // while the second, with another skin, goes on.
    Data().UnlockSkinByIdCharacter(0, static_cast<int>(cards[0].rewardValue));
    Reopen(GlobalUIInfo::PersonalPopup);
    EXPECT_FALSE(CanTap("Watch for card 1")) << "bought elsewhere";
    EXPECT_TRUE(CanTap("Watch for card 2"));
}

TEST_F(RewardScreensTest, SavedCardsThatNoLongerExistAreDroppedAndTheRestPayOnce) {
    using enum PersonalRewardType;
    Data().SetCoin(0);
    // The first card is sound and holds 700 coins. The others name an item, a skin, a hero and a
    // place on the board that do not exist.
    for (const PersonalItemData& card : {PersonalItemData{0, ITEM, 0, 700, 2, true},
                                         {1, ITEM, 99, 5, 0, true},
                                         {2, SKIN, 0, 9, 0, true},
                                         {3, CHARACTER, 42, 0, 0, true},
                                         {17, ITEM, 0, 5, 0, true}})
        Data().SetPresonalItemData(card);
    Open(GlobalUIInfo::PersonalPopup);
    EXPECT_EQ(Data().ListPersonalItemData().size(), 1u);
    // The place of a dropped card is free again and can be drawn anew.
    EXPECT_TRUE(CanTap("Flip card 2"));
    Hammer("Get card 1");
    game.Run(Settle);
    EXPECT_EQ(Data().Coin(), 700);
}

TEST_F(RewardScreensTest, TheBoardIsClearedWhenItsPeriodEndsOnTheWallClock) {
    SetClock(2030y / December / 31, 20h);
    Open(GlobalUIInfo::PersonalPopup);
    game.Tap("Flip card 1");
    game.Run(1);
    SetClock(2030y / December / 31, 22h - 1min);
    Reopen(GlobalUIInfo::PersonalPopup);
    // Flipped at 20:00, the board lasts twelve hours, until 08:00. At 21:59 that leaves 10:01, and
    // the shorter text allows for the seconds that pass while the screen opens.
    EXPECT_THAT(game.Texts(), Contains(StartsWith("New cards in 10:0")));

    // Ten seconds before the end. The ad runs for fifteen, so the board is cleared while it is on,
    // and its reward finds no card. It must not bring the old one back.
    SetClock(2031y / January / 1, 8h - 10s);
    Reopen(GlobalUIInfo::PersonalPopup);
    game.Tap("Watch for card 1");
    game.Run(15);
    game.Ads().FinishRewarded();
    game.Run(1);
    EXPECT_THAT(Data().ListPersonalItemData(), testing::IsEmpty());
    EXPECT_EQ(Data().TimeResetPersonal(), "");

    game.Tap("Flip card 1");
    game.Run(1);
    // A date in another form than the game writes. It counts as run out, since the board could
    // otherwise stay for good.
    Data().SetTimeResetPersonal("31/12/2030");
    Reopen(GlobalUIInfo::PersonalPopup);
    EXPECT_TRUE(CanTap("Flip card 1")) << "an unreadable time is due";

    // A time from a clock that ran a year ahead, or from before the clock was put back a little: the board
    // stays for a whole period from now, never longer and never shorter.
    for (const seconds back : {seconds(0), seconds(10min)}) {
        SetClock(2031y / January / 1, 9h);
        game.Tap("Flip card 1");
        game.Run(1);
        if (back == 0s) Data().SetTimeResetPersonal("2032-01-01 09:00:00");
        // Put back ten minutes after a flip at 09:00, the clock would leave 12:10 to wait. The
        // screen must show twelve hours.
        game.Clock().Advance(-back);
        Reopen(GlobalUIInfo::PersonalPopup);
        EXPECT_THAT(game.Texts(), Contains("New cards in 12:00:00")) << back.count();
        game.Clock().Advance(12h - 5s);
        game.Run(5);
        EXPECT_TRUE(CanTap("Flip card 1")) << back.count();
    }
}

TEST_F(RewardScreensTest, TheWeekOfGiftsPaysOnceADayAcrossAYearsEnd) {
    Data().SetDay(0);
    Data().SetCoin(0);
    Data().SetDiamond(0);
    for (int day = 0; day < 7; ++day) {
        // Even days are claimed at 23:59 and odd ones at 00:01, so a gift may follow the last by
        // only two minutes. What counts is the date, not 24 hours gone by. The first is claimed on
        // 28 December, and the fifth falls on 1 January.
        SetClock(2030y / December / 28, days(day) + (day % 2 ? 1min : 24h - 1min));
        ASSERT_TRUE(IsDailyRewardDue()) << day;
        Open(GlobalUIInfo::DailyRewardPopup);
        // One gift is doubled in the middle of the week, which turns two shields into four.
        if (day == 3) {
            SkipAd("CLAIM x2");
            WatchAd("CLAIM x2");
            EXPECT_THAT(game.Texts(), Contains("You got 4 Shields"));
        } else {
            Hammer(day == 6 ? "GET SKIN" : "CLAIM");
        }
        game.Run(Settle);
        EXPECT_FALSE(game.IsOpen(GlobalUIInfo::DailyRewardPopup));
        EXPECT_FALSE(IsDailyRewardDue());
    }
    EXPECT_EQ(Data().Coin(), 3650);
    EXPECT_EQ(Data().Diamond(), 15);
    // The player starts with one of each item; the rest comes from the gifts.
    EXPECT_EQ(Data().AmountItemIngame(ItemIngameType::Shield), 1 + 4);
    EXPECT_EQ(Data().AmountItemIngame(ItemIngameType::RocketRain), 1 + 1);
    EXPECT_EQ(Data().AmountItemIngame(ItemIngameType::Shockware), 1 + 1);
    EXPECT_EQ(Data().GetSkinByIdCharacter(0), 3);
    // The week is given once: the day after the seventh gift brings nothing new.
    game.Clock().Advance(24h);
    EXPECT_FALSE(IsDailyRewardDue());
}

TEST_F(RewardScreensTest, TheDailyGiftsCloseAtOnceWithoutAClaimAndAMomentAfterOne) {
    const auto secondsOpenAfter = [&](std::string_view tap) {
        // A new day for each measurement, so that there is a gift to claim or to leave.
        game.Clock().Advance(24h);
        Reopen(GlobalUIInfo::DailyRewardPopup);
        game.WaitFor(tap, [&] { return CanTap(tap); });
        game.TapAt(game.FindControl(tap)->position);
        float seconds = 0;
        // Measures in steps of 0.05 seconds, which is why the checks below allow 0.1. The limit
        // ends the loop if the screen never closes.
        for (; game.IsOpen(GlobalUIInfo::DailyRewardPopup) && seconds < Settle; seconds += 0.05f)
            game.Run(0.05f);
        return seconds;
    };
    EXPECT_LT(secondsOpenAfter("Close"), PopupAnimation::CloseSeconds + 0.1f);
    // Long enough to see the day ticked off.
    EXPECT_NEAR(secondsOpenAfter("CLAIM"), 1.5f + PopupAnimation::CloseSeconds, 0.1f);
}

TEST_F(RewardScreensTest, TheLastGiftPaysDiamondsForASkinThatIsOwned) {
    Data().UnlockSkinByIdCharacter(0, 3);
    // The seventh day, counted from zero. Setting both records to the same day marks its gift as
    // taken today, so it can be claimed only after the clock has moved on.
    Data().SetDay(6);
    Data().SetIndexOfDayDaily(6);
    Data().SetCoin(0);
    Data().SetDiamond(0);
    Open(GlobalUIInfo::DailyRewardPopup);
    EXPECT_FALSE(CanTap("CLAIM x2")) << "today's gift has been taken";

    game.Clock().Advance(24h);
    Reopen(GlobalUIInfo::DailyRewardPopup);
    WatchAd("CLAIM x2");
    game.Run(Settle);
    EXPECT_EQ(Data().Coin(), 4000);
    // Paid in place of the skin, which the player has had from the start of the test.
    EXPECT_EQ(Data().Diamond(), 10);
}

}  // namespace
}  // namespace ragtag
