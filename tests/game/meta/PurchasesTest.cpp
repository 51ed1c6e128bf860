/// What a purchase reports and what it counts towards, on each screen that sells something.
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/home/HomePopup.h"
#include "support/MetaTest.h"

namespace ragtag {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::HasSubstr;

class PurchasesTest : public MetaTest {
protected:
    // More than all the purchases of a test cost together, so none of them ends in the shop for
    // lack of means.
    static constexpr int Fortune = 100'000;

    void SetUp() override {
        Data().SetCoin(Fortune);
        Data().SetDiamond(Fortune);
    }

    /// The events that the tap sends, as "name key=value", without those of the ad itself. The one with the
    /// amount spent is left out too, and held against the price on the button.
    std::vector<std::string> Reported(std::string_view button, bool showsAd = false) {
        game.WaitFor(button, [&] { return game.FindControl(button).has_value(); });
        // Read before the tap, since the purchase changes the button. The spaces around it let a
        // price match only as a whole number: 50 is not found in a label that says 150.
        const std::string label = " " + game.FindControl(button)->label + " ";
        // Drops what was sent while the screens opened, so only the events of this tap are left.
        game.events.clear();
        game.Tap(button);
        if (showsAd) EndAd(true);

        std::vector<std::string> lines;
        for (const auto& [name, parameters] : game.events) {
            // With an ad, only events whose names start with "user_" belong to the purchase.
            if (showsAd && !name.starts_with("user_")) continue;
            // The event with the amount is known by its first parameter, whose value must stand on
            // the button as its price.
            if (!parameters.empty() && parameters[0].name.starts_with("used_")) {
                EXPECT_THAT(label,
                            HasSubstr(fmt::format(" {} ", std::get<std::int64_t>(parameters[0].value))));
                continue;
            }
            std::string& line = lines.emplace_back(name);
            for (const AnalyticsParameter& each : parameters)
                std::visit([&](const auto& value) { line += fmt::format(" {}={}", each.name, value); },
                           each.value);
        }
        return lines;
    }
    /// "$" stands for the balance after the purchase.
    void ExpectReport(std::string_view button, std::vector<std::string> expected, bool showsAd = false) {
        // The purchase comes first, because the "$" below needs the balance it leaves. With 900
        // coins left, "coin_tracking current_coin=$" becomes "coin_tracking current_coin=900".
        const std::vector<std::string> lines = Reported(button, showsAd);
        for (std::string& line : expected) {
            if (!line.ends_with('$')) continue;
            line.pop_back();
            line += std::to_string(line.starts_with("coin") ? Data().Coin() : Data().Diamond());
        }
        EXPECT_THAT(lines, ElementsAreArray(expected)) << button;
    }
    static const AchievementState& Achievement(std::string_view key) {
        const auto& manager = AchievementManager::Instance();
        return manager.States.at(manager.FindAchievementIndex(key));
    }

    const std::string coinsLeft = "coin_tracking current_coin=$";
    const std::string diamondsLeft = "diamond_tracking current_diamond=$";
};

TEST_F(PurchasesTest, EachPurchaseReportsTheBalanceAndThenTheGoods) {
    HomePopup::Statics() = {.newCharacterAvailable = true, .newCharacterRescueID = 8};
    OpenHome(5);
    ExpectReport("Recruit", {diamondsLeft, "user_diamond_skin_purchase pack_id=Wisp"});
    // The home screen was opened at level 5, which is reported counting from zero, as 4.
    ExpectReport("Recruit next hero", {"user_diamond_skin_purchase pack_id=Granny Buck level=4"});
    ExpectReport("Buy hero 3", {diamondsLeft, "user_diamond_character_purchase pack_id=Fern"});

    game.Tap("Heroes");
    game.Tap("Hero 1");
    ExpectReport("Unlock hero", {diamondsLeft, "screen_follow UI_Loadout=Button_unlock_char_diamond",
                                 "user_diamond_skin_purchase pack_id=Rook"});
    ExpectReport("Upgrade for coins", {coinsLeft, "user_coin_spend_upgrade_loadout pack_id=Rook"});
    ExpectReport("Upgrade for diamonds", {diamondsLeft, "user_diamond_levelup_loadout pack_id=Rook"});
    game.Tap("Hero 0");
    game.Tap("Skin 2");
    ExpectReport("Buy skin for coins", {coinsLeft, "user_coin_spend_skin_purchase pack_id=Space Cadet"});
    game.Tap("Close");

    // The skin bought just before is now worn, so the upgrade is reported under the name of the
    // skin and no longer under that of the hero.
    ExpectReport("Upgrade hero 0", {coinsLeft, "user_coin_spend_quickupgrade pack_id=Space Cadet"});
    // Without coins the card offers an ad instead. The home screen is opened again so that its
    // cards are drawn for the new balance.
    Data().SetCoin(0);
    OpenHome(5);
    ExpectReport("Upgrade hero 0 for ad", {"user_ads_quickupgrade pack_id=Space Cadet"}, true);
}

TEST_F(PurchasesTest, EachCoinPackChargesAndPaysWhatItShows) {
    OpenHome(5);
    game.Tap("More coins");
    game.Run(1);
    for (const char* pack : {"Box of Coins", "Chest of Coins", "Cart of Coins"}) {
        const std::int64_t coins = Data().Coin();
        const std::int64_t diamonds = Data().Diamond();
        // A copy from before the purchase, so its label still shows the price that was promised.
        const auto button = game.FindControl(pack).value();
        game.Tap(pack);
        game.Run(3);
        // Price and payment are taken from the change in the balances, which ties both the button
        // and the message to what really happened.
        EXPECT_THAT(button.label, testing::EndsWith(std::to_string(diamonds - Data().Diamond())));
        EXPECT_THAT(game.Texts(), Contains(fmt::format("+ {} Coins", Data().Coin() - coins)));
    }
}

TEST_F(PurchasesTest, AHeroCountsTowardsTheAchievementsWhereverItWasRecruited) {
    HomePopup::Statics() = {.newCharacterAvailable = true, .newCharacterRescueID = 8};
    OpenHome(5);
    struct Sale {
        std::vector<const char*> taps;
        const char* achievement;
    };
    int recruits = 0;
    // One hero for each place that sells them. Each has an achievement of its own, while "06"
    // counts them all and must go up by exactly one each time, from 1 to 4.
    for (const Sale& sale : {Sale{{"Recruit"}, "10"}, Sale{{"Recruit next hero"}, "07"},
                             Sale{{"Buy hero 3"}, "08"}, Sale{{"Heroes", "Hero 1", "Unlock hero"}, "09"}}) {
        // Still open before the sale, so it is this purchase that completes it.
        EXPECT_FALSE(Achievement(sale.achievement).Achieved);
        for (const char* button : sale.taps) game.Tap(button);
        EXPECT_TRUE(Achievement(sale.achievement).Achieved) << sale.taps.back();
        EXPECT_EQ(Achievement("06").Progress, ++recruits) << sale.taps.back();
    }
}

TEST_F(PurchasesTest, AGiftCardReportsWhatItHeldAndItsHeroCounts) {
    using enum PersonalRewardType;
    // Cards count from zero here and from one on their buttons: id 3 is "Get card 4".
    const PersonalItemData cards[] = {{.id = 0, .rewardType = SKIN, .rewardID = PistolId, .rewardValue = 2},
                                      {.id = 1, .rewardType = ITEM, .rewardID = 3, .rewardValue = 4},
                                      {.id = 3, .rewardType = CHARACTER, .rewardID = ArcherId}};
    for (PersonalItemData card : cards) {
        // Three watched ads are enough for any of these cards, so each can be collected at once.
        card.progress = 3;
        Data().SetPresonalItemData(card);
    }
    OpenHome(5);
    game.Tap("Gifts");
    ExpectReport("Get card 1", {"user_get_skin_personal pack_id=Pip"});
    ExpectReport("Get card 2", {"user_get_item_personal pack_id=Shield level=4"});
    ExpectReport("Get card 4", {"user_get_skin_personal pack_id=Fern level=4"});
    EXPECT_TRUE(Achievement("08").Achieved);
}

}  // namespace
}  // namespace ragtag
