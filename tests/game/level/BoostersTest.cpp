/*
 * Plays the two booster offers the way a player meets them: the slot machine during a level and
 * the choice made before one. Popups are opened, controls tapped and ads finished or closed, and
 * then stock, events and buttons are compared. While the machine is open the game stands still, so
 * each round must close it or take a prize and wait for play to go on before the next opens.
 */
#include <set>

#include "engine/ui/UIImage.h"
#include "game/combat/items/UseItemIngameSlotController.h"
#include "game/framework/CanvasManager.h"
#include "game/level/boosters/BoosterItemSlotMachineSlotController.h"
#include "game/level/boosters/SlotMachineBoosterItemPopup.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/ui/common/ItemResourceData.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

using enum ItemResourceType;
using Machine = SlotMachineBoosterItemPopup;

class BoostersTest : public GameTest {
protected:
    Machine& Spin() {
        CanvasManager::Push(GlobalUIInfo::SlotMachineBoosterItemPopup);
        // The prize controls appear only once the reels have stopped, so finding the first one
        // marks the end of the spin.
        game.WaitFor("the reels to stop", [&] { return game.FindControl("Prize 1").has_value(); });
        return *Machine::I();
    }
    void WaitForPlay() {
        // Both conditions are needed: the popup must be gone and time must run at normal speed
        // again.
        game.WaitFor("the level to go on",
                     [] { return !CanvasManager::IsPopupShow() && Time::Scale() == 1; });
    }
    void WaitForAd() {
        game.WaitFor("the ad", [&] { return game.Ads().showing.has_value(); });
    }
    /// The picture in the middle of a reel's window.
    static const Sprite* Shown(const BoosterItemSlotMachineSlotController& reel) {
        // The pictures are children of the reel's display, and the one less than 1 from the reel's
        // own position is in view. If none is that near, the result is null and the comparison
        // with an icon fails.
        for (const Entity* cell : reel.slotBoosterDisplayObject->Children()) {
            if (Distance(cell->Position(), reel.Position()) < 1) return cell->Get<UIImage>()->sprite;
        }
        return nullptr;
    }
};

TEST_F(BoostersTest, EveryOpeningShowsFourDifferentPrizesAndNoneThatWouldComeToNothing) {
    StartInHall();
    auto& level = ZombieModeManager::Instance();
    // These four bonuses are taken beforehand. Offering them again would bring nothing, so none of
    // them may be among the nine kinds collected below.
    level.SetPercentIncreaseTotalDamageTeamate();
    level.SetPercentIncreaseHPTeamate();
    level.SetPercentIncreaseCoinEndgame();
    level.SetPercentIncreaseSpeedTeamate();

    std::set<ItemResourceType> everSeen;
    for (int opening = 0; opening < 15; ++opening) {
        const Machine& machine = Spin();
        std::set<ItemResourceType> kinds;
        for (int reel = 0; reel < Machine::ReelCount; ++reel) {
            const ItemResourceType kind = machine.PrizeOf(reel).itemResourceType;
            // Compares the picture with the prize that would be paid, so a reel cannot show one
            // thing and give another.
            EXPECT_EQ(Shown(*machine.listBoosterItemSlotMachineSlot[reel]), IconOf(kind)) << EnumName(kind);
            kinds.insert(kind);
        }
        EXPECT_EQ(kinds.size(), 4u);
        // Moves the new kinds out of the local set, so its size has to be checked before this.
        everSeen.merge(kinds);
        game.Tap("Close");
        WaitForPlay();
    }
    EXPECT_THAT(everSeen, testing::UnorderedElementsAre(Coin, Diamond, Heal, Shockware, Shield, RocketRain,
                                                        BlackHole, FreezeArea, BigSpeedUp));

    // Nor a gift for the third button while it holds one, since it would not take it.
    level.CollectItemSlot3(ItemIngameType::Heal);
    for (int opening = 0; opening < 10; ++opening) {
        const Machine& machine = Spin();
        for (int reel = 0; reel < Machine::ReelCount; ++reel) {
            const ItemResourceType kind = machine.PrizeOf(reel).itemResourceType;
            EXPECT_NE(kind, BlackHole);
            EXPECT_NE(kind, FreezeArea);
        }
        game.Tap("Close");
        WaitForPlay();
    }
    // Closing the machine without a choice records no roll, in any of the 25 openings.
    EXPECT_EQ(game.CountEvents("mission_item_roll"), 0);
}

TEST_F(BoostersTest, AnOpeningPaysOnePrizeAndAPremiumOneOnlyForAWatchedAd) {
    StartInHall();
    // With a single kind on offer, the reels after the first fall back on the first prize: coins.
    Machine& machine = Spin();
    // The prizes of the open machine are already drawn, so the new selection shows only after it
    // is closed and opened again.
    for (auto& prize : machine.normalRewardConfig)
        prize.canAddToSlotMachine = prize.itemResourceType == Diamond;
    game.Tap("Close");
    WaitForPlay();

    // Works out the expected stock before anything is tapped. Spinning alone pays nothing.
    const std::int64_t diamonds = game.Data().Diamond() + Spin().PrizeOf(0).valueReward.at(0);
    EXPECT_EQ(Time::Scale(), 0);
    // The place is read beforehand, because the second tap must hit the same spot even if the
    // control has gone after the first. Two quick taps must pay once.
    const Vec2 freeButton = machine.GetEntity().Find("Prize 1")->Position();
    game.TapAt(freeButton);
    game.TapAt(freeButton);
    WaitForPlay();
    EXPECT_EQ(game.Data().Diamond(), diamonds);

    Spin();
    game.Tap("Prize 3");
    WaitForAd();
    // An ad closed early pays nothing and leaves the machine open, so another prize can be tapped
    // without a new spin.
    game.Ads().Close();
    game.Tap("Prize 2");
    WaitForAd();
    // The ad is only showing at this point. The coins arrive once it has been watched to the end.
    EXPECT_EQ(ZombieModeManager::Instance().coinCollect, 0);
    game.Ads().FinishRewarded();
    WaitForPlay();
    // The coin prize is a quarter of the current total upgrade cost.
    EXPECT_EQ(ZombieModeManager::Instance().coinCollect, game.Data().TotalCoinUpgradeCharacterCurrent() / 4);

    AnalyticsParameters rolls;
    for (const RecordedEvent& event : game.events) {
        if (event.name == "mission_item_roll") rolls.push_back(event.parameters.at(0));
    }
    // Two rolls are recorded, the free one and the paid one under its own key. The abandoned ad
    // leaves no entry.
    EXPECT_EQ(rolls, (AnalyticsParameters{{"item_name", "roll_items_diamond"},
                                          {"item_name_vip", "roll_items_coin"}}));
}

TEST_F(BoostersTest, AnOfferTakenBeforeTheLevelIsOnTheThirdButtonWhenItStarts) {
    game.OpenHome(2, {.plan = Hall});
    CanvasManager::Push(GlobalUIInfo::BoosterItemPopup);
    game.Run(0.5f);
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"First Aid", "Deep Freeze", "Black Hole"}));
    game.Tap("Take FreezeArea");
    WaitForAd();
    game.Ads().FinishRewarded();
    // Finishing the ad starts the level without a further tap, so the test only waits for the
    // first phase.
    game.WaitFor("the level's start", [] { return PhaseManager::Instance().phaseStarted; });

    // The third button is the last in the list, the same one that held the heal in the first test.
    const auto& button = GamePlayUI::Instance().listUseItemIngameSlot.back();
    EXPECT_EQ(button->ItemType(), ItemIngameType::FreezeArea);
    EXPECT_EQ(game.CountEvents("start_lvl_roll"), 1);
}

}  // namespace
}  // namespace ragtag
