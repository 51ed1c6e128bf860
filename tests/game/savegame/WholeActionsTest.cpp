/// What a kill leaves on disk while a player wins, buys, spins and claims.
#include <nlohmann/json.hpp>

#include "game/framework/CanvasManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/savegame/SaveGameManager.h"
#include "platform/Platform.h"
#include "platform/json/JsonRecord.h"
#include "support/MetaTest.h"

namespace ragtag {
namespace {

using namespace std::chrono;

/// What the player owns that an action can pay or cost.
struct Wealth {
    // Amounts are signed because the same type also holds differences: a purchase gives negative
    // coins.
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    // One sum over every kind of item, so swapping one kind for as many of another shows up as no
    // change.
    std::int64_t items = 0;

    static Wealth Of(const GameDataSave& record) {
        Wealth wealth{record.Coin, record.Diamond};
        for (const ItemIngameDataBase& item : record.ListItemIngameData) wealth.items += item.amount;
        return wealth;
    }
    Wealth operator-(const Wealth& other) const {
        return {coins - other.coins, diamonds - other.diamonds, items - other.items};
    }
    Wealth& operator+=(const Wealth& other) {
        coins += other.coins, diamonds += other.diamonds, items += other.items;
        return *this;
    }
    bool operator==(const Wealth&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Wealth& wealth) {
        return out << wealth.coins << " coins, " << wealth.diamonds << " diamonds, " << wealth.items
                   << " items";
    }
};

/// One thing the player does, how to tell from a record that it was done, and what it paid or cost.
struct Action {
    std::string name;
    std::function<void()> play;
    // The test passes the record from before the first action as the first argument, so an action
    // stays done in later records too.
    std::function<bool(const GameDataSave& before, const GameDataSave& record)> isDone;
    // Not known beforehand: the test measures it while playing the action, then uses it to explain
    // what the disk held.
    Wealth change{};
};

class WholeActionsTest : public MetaTest {
protected:
    // Reads what the running game holds now, which may be ahead of the file on disk. A text that
    // can't be read fails the test but doesn't stop it.
    GameDataSave Record() {
        GameDataSave record;
        EXPECT_EQ(ReadJson(game.Data().GetData(), record), "");
        return record;
    }
    /// The save file's bytes as a relaunched game would read them.
    static GameDataSave Decode(std::string bytes) {
        // The same call that scrambles the bytes also restores them, given the same device id. It
        // works in place, hence the parameter by value.
        SaveGameManager::SimpleEncrypt(bytes, Platform::Current().dataFolder.DeviceId());
        const auto dictionary = nlohmann::json::parse(bytes);
        GameDataSave record;
        // The file is JSON within JSON: the first of the outer values is itself a text, which has
        // to be parsed a second time to get the record.
        EXPECT_EQ(ReadJson(dictionary["_values"][0].get<std::string>(), record), "");
        return record;
    }
    // Compares the name again, so that a control which the search returns under another name does
    // not count as the one asked for.
    static bool CanTap(std::string_view name) {
        const auto control = GameHarness::FindControl(name);
        return control && control->name == name;
    }
};

// Plays the actions in order and copies the save file after each of its writes. In every copy, the
// gain or loss since the start must equal the summed changes of just those actions that the copy
// shows as done. Coins that are gone without the hero they bought, or a reward without its claim,
// break the sum.
TEST_F(WholeActionsTest, AKillAfterAnyWriteLeavesOnlyWholeActionsOnDisk) {
    OpenHome(5);
    Data().SetCoin(50'000);
    Data().SetDiamond(500);

    // The order matters: the upgrade is tapped on the popup that the hero action leaves open, and
    // it closes that popup for the actions after it.
    std::vector<Action> actions = {
        {"hero",
         [&] {
             game.Tap("Heroes");
             game.WaitForScreen(GlobalUIInfo::CharacterPopup);
             game.Tap("Hero 3");
             game.Tap("Previous hero");
             game.Tap("Unlock hero");
             game.Run(1);
         },
         [](const auto&, const auto& record) { return record.listCharacterData.size() > 1; }},
        {"upgrade",
         [&] {
             game.Tap("Upgrade for coins");
             game.Run(1);
             game.Tap("Close");
             game.Run(1);
         },
         [](const auto&, const auto& record) {
             // This must be false at the start. A check that already held there would add its
             // change to every copy.
             return std::ranges::any_of(record.listCharacterData,
                                        [](const auto& hero) { return hero.level > 1; });
         }},
        {"spin",
         [&] {
             CanvasManager::Push(GlobalUIInfo::SpinPopup);
             game.WaitForScreen(GlobalUIInfo::SpinPopup);
             game.Tap("FREE SPIN");
             game.WaitFor("the prize", [] { return CanTap("No thanks"); });
             game.Tap("No thanks");
             game.Run(3);
             CanvasManager::PopAllLayer(eUILayer::Popup);
             game.Run(1);
         },
         [](const auto&, const auto& record) { return !record.TimeSpin.empty(); }},
        {"daily reward",
         [&] {
             game.Clock().Advance(24h);
             CanvasManager::Push(GlobalUIInfo::DailyRewardPopup);
             game.WaitFor("the plain claim", [] { return CanTap("CLAIM"); });
             game.Tap("CLAIM");
             game.Run(3);
         },
         [](const auto& before, const auto& record) { return record.Day != before.Day; }},
        {"win",
         [&] {
             game.Tap("PLAY");
             game.WaitFor("the level's start", [] { return PhaseManager::Instance().phaseStarted; });
             // Coins picked up in the level give the win something to pay out, and the event then
             // ends the level without a fight.
             ZombieModeManager::Instance().CollectCoin(120);
             PostEvent(EventID::Win, nullptr);
             game.WaitForScreen(GlobalUIInfo::WinPopup);
             game.Tap("No thanks");
             game.WaitFor("the next level", [&] {
                 // An ad may come up between the tap and the next level, and it would stay until
                 // somebody closes it.
                 if (game.Ads().showing) game.Ads().Close();
                 return !game.IsOpen(GlobalUIInfo::WinPopup);
             });
             game.Run(2);
         },
         [](const auto& before, const auto& record) { return record.CurrentLevel > before.CurrentLevel; }},
    };

    // Taken after the coins and diamonds were handed out, so that this gift is not part of any
    // difference.
    const GameDataSave start = Record();
    // A kill right after a write leaves what that write put down: the rename is whole, and the file is
    // the one that a relaunch reads.
    std::vector<std::string> disk;
    DataFolder& folder = Platform::Current().dataFolder;
    // Copies the bytes at once, since the next write replaces them. Writes of other files are
    // passed over.
    folder.afterWrite = [&](const std::string& name) {
        if (name == SaveGameManager::MANDATORY_SAVE_NAME) disk.push_back(*folder.Read(name));
    };
    for (Action& action : actions) {
        // Measured afresh around each action, so a change holds that action's share alone and the
        // shares can be added up.
        const Wealth before = Wealth::Of(Record());
        action.play();
        action.change = Wealth::Of(Record()) - before;
        EXPECT_NE(action.change, Wealth{}) << action.name << " paid or cost nothing, so it proves nothing";
        EXPECT_TRUE(action.isDone(start, Record())) << action.name;
    }
    // The hook refers to locals of this test, so it has to go before they do: a write while the
    // game shuts down would reach a dead list.
    folder.afterWrite = nullptr;

    // With no copies the loop below would pass without checking anything, and there would be no
    // last copy to decode.
    ASSERT_FALSE(disk.empty());
    for (size_t write = 0; write < disk.size(); ++write) {
        const GameDataSave record = Decode(disk[write]);
        Wealth explained;
        std::string done;
        // If a hero cost 300 coins and an upgrade 100, a copy with both must stand 400 below the
        // start, and one with the hero alone 300.
        for (const Action& action : actions) {
            if (!action.isDone(start, record)) continue;
            explained += action.change;
            done += " " + action.name;
        }
        EXPECT_EQ(Wealth::Of(record) - Wealth::Of(start), explained)
            << "after write " << write + 1 << " of " << disk.size() << ", with these done:" << done;
    }
    // The last copy must show every action, so none of them is still waiting to be saved at the
    // end.
    for (const Action& action : actions)
        EXPECT_TRUE(action.isDone(start, Decode(disk.back()))) << action.name;
}

}  // namespace
}  // namespace ragtag
