/// The rules of the saved game's holder: currencies, heroes, skins, items and cards.
#include "game/config/GameConfiguration.h"
#include "game/services/ResetTimer.h"
#include "support/ServicesTest.h"

namespace ragtag {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// Sets values through Data() on a freshly launched game and checks what the holder makes of them:
// what it clamps, ignores, adds up or keeps. The constructor launches, so each test starts from a
// new game's stock, and several expected numbers count from that. Most tests stay in memory; the
// last one launches again to see what loading does to stored timers. The timer tests move the
// services' clock by hand, forwards and backwards, so no real time has to pass.
class GameDataTest : public ServicesTest {
protected:
    GameDataTest() { Launch(); }

    static void Own(std::initializer_list<int> ids) {
        for (const int id : ids) {
            // Has to come before the unlock, which does nothing for a hero that is not yet
            // available.
            Data().SetCharacterAvailable(id);
            Data().UnlockCharacter(id);
        }
    }
};

TEST_F(GameDataTest, OnlySpendingIsReported) {
    // Throws away the events of the launch, so the list below holds only those of the three calls
    // that follow.
    TakeEvents();
    // A new game has 150 coins, so this spends 50. Going back up to 150 is a gain: it sends no
    // event and leaves the total used at 50.
    Data().SetCoin(100);
    Data().SetCoin(150);
    Data().SetDiamond(3);
    EXPECT_EQ(Data().TotalUsedCoin(), 50);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(coin_tracking {"used_coin":50})", R"(diamond_tracking {"used_diamond":2})"));
}

TEST_F(GameDataTest, LevelsStopAtTheLast) {
    Data().SetCurrentLevel(100);
    Data().SetCurrentLevel(101);
    Data().SetLevelUnlocked(150);
    EXPECT_EQ(Data().CurrentLevel(), 100);
    EXPECT_EQ(Data().LevelUnlocked(), 100);
    // Lookups are held to the range at both ends: 150 gives level 100 and 0 gives level 1.
    EXPECT_EQ(Data().GetLevelDataInfo(150).Level, 100);
    EXPECT_EQ(Data().GetLevelDataInfo(0).Level, 1);
}

TEST_F(GameDataTest, HeroesAreMadeAvailableThenOwnedInRosterOrder) {
    // Kept to show further down that unlocking the other heroes does not move this entry in
    // memory, so a pointer to it stays good.
    const CharacterData* first = Data().GetCharacterData(0);
    // Hero 3 is not available yet, so this call must change nothing.
    Data().UnlockCharacter(3);
    EXPECT_FALSE(Data().IsCharacterUnlocked(3));
    Data().SetCharacterAvailable(3);
    // Roster order is not id order: 7 is next in the roster though 3 is the one made available.
    // Hence the heroes before 7 are owned and those before 3 are not.
    EXPECT_EQ(Data().IdCharacterUnlockLess(), 7);
    EXPECT_EQ(Data().NextIdCharacterCanUnlock(), 3);
    EXPECT_TRUE(Data().PreviousCharacterUnlocked(7));
    EXPECT_FALSE(Data().PreviousCharacterUnlocked(3));

    // Hero 0 is owned from the start, so these nine complete the roster and no hero is left to
    // try, which is reported as -1.
    Own({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_TRUE(Data().AllCharacterUnlocked());
    EXPECT_EQ(Data().GetIDCharacterCanTry(), -1);
    EXPECT_EQ(Data().GetCharacterData(0), first);

    // The level is taken over, but the selected skin comes back as the default: this test never
    // unlocked skin 2 for hero 3.
    Data().SetCharacterData({.id = 3, .level = 6, .selectedSkin = 2});
    EXPECT_EQ(*Data().GetCharacterData(3), (CharacterData{.id = 3, .level = 6}));
}

TEST_F(GameDataTest, TryOffersGoRoundBeforeAnyRepeats) {
    Own({1, 2, 3, 4, 5});
    // Four heroes are left to offer, so the second and third rounds pass only if the record of
    // tried heroes starts over once all four have had their turn.
    for (int round = 0; round < 3; ++round) {
        std::vector<int> offered;
        // Each offer is marked as tried before the next is asked for; emplace_back returns the
        // stored id, so one statement both records and marks it.
        for (int i = 0; i < 4; ++i)
            Data().SetCharacterTry(offered.emplace_back(Data().GetIDCharacterCanTry()));
        EXPECT_THAT(offered, UnorderedElementsAre(6, 7, 8, 9));
    }
}

TEST_F(GameDataTest, SkinOffersStartOverOnceAllWereMade) {
    const auto offers = [](std::vector<int> skins) {
        return ElementsAre(GetNewSkinCharacterData{0, std::move(skins)});
    };
    // Skin 1 becomes owned without being put on, which is why the selected skin is still 0 below
    // and 1 is in neither list of offers.
    Data().UnlockSkinByIdCharacterNotSelected(0, 1);
    Data().SetSkinCharacterGetNew(0, 2);
    EXPECT_EQ(Data().GetSkinByIdCharacter(0), 0);
    EXPECT_THAT(Data().ListSkinCharacterCanGetNew(), offers({3}));
    // With 3 offered after 2, no unowned skin is left without an offer, so both are listed again.
    Data().SetSkinCharacterGetNew(0, 3);
    EXPECT_THAT(Data().ListSkinCharacterCanGetNew(), offers({2, 3}));

    // This form of unlocking also puts the skin on, so the last one, 3, ends up selected.
    for (const int skin : {2, 3}) Data().UnlockSkinByIdCharacter(0, skin);
    // Hero 5 is not owned, so the skin is not unlocked either.
    Data().UnlockSkinByIdCharacter(5, 1);
    EXPECT_EQ(Data().GetSkinByIdCharacter(0), 3);
    EXPECT_TRUE(Data().IsCharacterFullSkinWithID(0));
    EXPECT_FALSE(Data().CheckSkinUnlockByCharId(5, 1));
    EXPECT_THAT(Data().ListSkinCharacterCanGetNew(), IsEmpty());
}

TEST_F(GameDataTest, StockAddsUpAndSlotsAreFoundByIdAlone) {
    using enum ItemIngameType;
    // The amount is added to the stock and does not replace it: one shield at the start and 2 more
    // make 3. A negative amount takes away.
    Data().SetAmountItemIngame(Shield, 2);
    Data().SetAmountItemIngame(Heal, -1);
    EXPECT_EQ(Data().AmountItemIngame(Shield), 3);
    EXPECT_EQ(Data().AmountItemIngame(Heal), 0);

    Data().SetItemIngameEquip(Shield, 2);
    // The shield is already in slot 2, so this second call is ignored and slot 0 stays empty.
    Data().SetItemIngameEquip(Shield, 0);
    EXPECT_EQ(Data().GetTypeItemInSlot(2), Shield);
    EXPECT_EQ(Data().GetTypeItemInSlot(0), None);
    // Empties the slot but keeps its entry, as the list below shows: slot 2 remains first with
    // None and slot 0 is added after it. A position in the list is therefore not a slot number.
    Data().RemoveItemIngameEquiped(Shield);
    Data().SetItemIngameEquip(Shield, 0);
    EXPECT_THAT(Data().ListItemIngameSlotEquiped(), ElementsAre(FieldsAre(2, None), FieldsAre(0, Shield)));
}

TEST_F(GameDataTest, AStoredCardKeepsItsReward) {
    Data().SetPresonalItemData({.id = 1, .rewardValue = 2});
    // A second call with the same id updates the stored card: progress and isFlip are taken over,
    // while the reward stays at 2.
    Data().SetPresonalItemData({.id = 1, .rewardValue = 3, .progress = 1, .isFlip = true});
    EXPECT_THAT(Data().ListPersonalItemData(),
                ElementsAre(PersonalItemData{.id = 1, .rewardValue = 2, .progress = 1, .isFlip = true}));
}

TEST_F(GameDataTest, SquadPricesFollowTheOwnedHeroes) {
    Own({7});
    Data().SetCharacterData({.id = 7, .level = 20});
    const std::int64_t cheap = GameConfiguration::GetCoinUpgradeChar(0, 1),
                       dear = GameConfiguration::GetCoinUpgradeChar(7, 20);
    EXPECT_EQ(Data().AverageCoinUpgradeCharacter(), (cheap + dear) / 3);
    // The shield costs as much as the upgrade of the level 20 hero, not the average; the other two
    // items cost 0.4 and 0.8 of it, give or take one coin for rounding.
    EXPECT_EQ(GameConfiguration::PriceShopItemIngame(ItemIngameType::Shield, false), dear);
    EXPECT_NEAR(GameConfiguration::PriceShopItemIngame(ItemIngameType::Heal, false), dear * 0.4, 1);
    EXPECT_NEAR(GameConfiguration::PriceShopItemIngame(ItemIngameType::RocketRain, false), dear * 0.8, 1);
}

TEST_F(GameDataTest, AResetTimerIsDueInItsLastSecondOrWhenUnreadableAndNeverWaitsMoreThanItsPeriod) {
    const std::string stamp = ResetTimer::Stamp();
    // Two seconds of the four hours are left, which is not yet due; the one-second step further
    // down leaves one, which is.
    Clock().Advance(4h - 2s);
    EXPECT_EQ(ResetTimer::SecondsLeft(stamp, 4), 2);
    EXPECT_FALSE(ResetTimer::IsDue(stamp, 4));
    const std::string justStarted = ResetTimer::Stamp();
    EXPECT_EQ(ResetTimer::SecondsLeft(justStarted, 4), 4 * 3600);
    Clock().Advance(1s);
    for (const std::string& due : {stamp, std::string(), std::string("15/06/2030 12:00")})
        EXPECT_TRUE(ResetTimer::IsDue(due, 4)) << due;

    // A stamp that lies in the past needs no restart, even when its period is about to run out.
    EXPECT_EQ(ResetTimer::RestartIfAhead(stamp), std::nullopt);

    // From a clock that ran a year ahead, or put back a little past the stamp: a whole period, from now.
    for (const std::chrono::seconds back : {std::chrono::seconds(365 * 24h), std::chrono::seconds(1min)}) {
        const std::string ahead = ResetTimer::Stamp();
        Clock().Advance(-back);
        // The wait is capped at the period: a stamp one minute ahead would otherwise give 14460
        // seconds instead of 14400.
        EXPECT_EQ(ResetTimer::SecondsLeft(ahead, 4), 4 * 3600);
        const std::optional<std::string> restarted = ResetTimer::RestartIfAhead(ahead);
        // Must stop the test on failure, because the optional is dereferenced below.
        ASSERT_TRUE(restarted);
        Clock().Advance(4h - 2s);
        EXPECT_FALSE(ResetTimer::IsDue(*restarted, 4));
        Clock().Advance(1s);
        EXPECT_TRUE(ResetTimer::IsDue(*restarted, 4));
    }
}

TEST_F(GameDataTest, ATimerStampedLaterThanNowStartsAgainAtLoad) {
    Data().SetTimeSpin(ResetTimer::Stamp());
    Data().SetTimeResetPersonal(ResetTimer::Stamp());
    // Puts the clock back a year, so both stored stamps now lie ahead of it when the next launch
    // loads them.
    Clock().Advance(-std::chrono::seconds(365 * 24h));
    Launch();
    EXPECT_EQ(Data().TimeSpin(), ResetTimer::Stamp());
    EXPECT_EQ(Data().TimeResetPersonal(), ResetTimer::Stamp());
    Launch();
    EXPECT_EQ(Data().TimeSpin(), ResetTimer::Stamp()) << "on disk too";
}

}  // namespace
}  // namespace ragtag
