/// The price formulas, the table import, and whether the shipped tables agree with both.
#include "game/config/GameConfiguration.h"

#include "engine/core/Assets.h"
#include "game/config/GameTables.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "support/ServicesTest.h"

namespace ragtag {
namespace {

using namespace testing;
using namespace GameConfiguration;

TEST(Formulas, GrowTruncateRoundToEvenAndSaturate) {
    EXPECT_EQ(CharacterStatsUpgradeFormula(100, 1.1f, 0), 100);
    // Level 1 is the base, so level 3 grows twice: 100 x 1.1 x 1.1 = 121. Level 0 gives the base
    // as well, not a value shrunk by one step.
    EXPECT_EQ(CharacterStatsUpgradeFormula(100, 1.1f, 3), 121);
    // 5 x 1.5 = 7.5 is cut down to 7.
    EXPECT_EQ(CharacterStatsUpgradeFormula(5, 1.5f, 2), 7);
    EXPECT_EQ(CharacterStatsUpgradeFormula(100, 1.2f, 100'000), MaxAmount);
    // A growth factor this large is infinite in floating point, and zero times infinity is not a
    // number. A base of zero must still give zero.
    EXPECT_EQ(CharacterStatsUpgradeFormula(0, 1.2f, 100'000), 0);

    EXPECT_EQ(CharacterStatsUpgradeDiamondFormula(10, 2, 1), 11);
    // At level 11 the first step multiplies by the coefficient itself: 2.5 goes to 2 and 7.5 to 8.
    EXPECT_EQ(CharacterStatsUpgradeDiamondFormula(1, 2.5f, 11), 5);
    EXPECT_EQ(CharacterStatsUpgradeDiamondFormula(3, 2.5f, 11), 22);
    EXPECT_EQ(CharacterStatsUpgradeDiamondFormula(10, 2, 100'000), MaxAmount);
}

using PriceTest = ServicesTest;

TEST_F(PriceTest, AnIndexOutOfRangeTakesItsFallback) {
    Launch();
    BuyCharacterConfig& prices = RemoteConfigManager::Instance().buyCharacterConfig;
    prices.ListPriceCoinSkinChar[0] = {11};
    prices.ListPriceCoinSkinChar[3] = {40, 41, 42};
    prices.ListPriceDiamondCharacter = {1, 2};

    EXPECT_EQ(GetCoinUnlockSkinChar(3, 2), 42);
    // An unknown character or skin falls back to the first skin price of character 0, here 11, and
    // not to another price of the same character.
    for (const auto& [id, skin] : {std::pair{3, 99}, {3, -1}, {10, 0}, {-1, 0}})
        EXPECT_EQ(GetCoinUnlockSkinChar(id, skin), 11);
    // The id is not itself the index into the prices: id 7 takes the second price, while 3 and -1
    // fall back to the first.
    EXPECT_EQ(GetDiamondUnlockChar(7), 2);
    for (const int id : {3, -1}) EXPECT_EQ(GetDiamondUnlockChar(id), 1);
    for (const int index : {-1, 10}) {
        EXPECT_EQ(GetIdCharacterByIdInList(index), 0);
        // A bad name index falls back to the character's first name, but a bad character id gives
        // the fixed text instead.
        EXPECT_EQ(GetNameCharById(7, index), GetNameCharById(7, 0));
        EXPECT_EQ(GetNameCharById(index, 0), "No Name");
    }
}

TEST(TableImport, ReadsColumnsInOrderAndStopsAtABadLine) {
    ZombieStatsBaseData table;
    table.type = ZombieType::DogZombie;
    // The columns run in a different order from the fields: health is the second column but lands
    // behind damage and its factor. The type comes from the table, the level's name is made from
    // its number, and Windows line ends are accepted.
    const std::string csv = "header\r\n1,100,10,1.5,2,3,4,5,60,7,8,9,10,11\r\n";
    table.Import(csv, "dog.csv");
    EXPECT_THAT(table.characterStatsInfos,
                ElementsAre(FieldsAre("Level 1", 1, ZombieType::DogZombie, 10, 1.5f, 100, 2, 3, 4, 5, 60, 7,
                                      8, 9, 10, 11)));

    for (const char* bad : {"2,200\n", "\n", "2,2x0,10,1,2,3,4,5,6,7,8,9,10,11\n"}) {
        EXPECT_THAT([&] { table.Import(csv + bad, "dog.csv"); },
                    ThrowsMessage<AssetError>(HasSubstr("dog.csv:3:")));
        // Each attempt reads the good row again, so a count that stays at 1 shows that imports do
        // not add up.
        EXPECT_EQ(table.LevelMax(), 1);
    }
}

TEST(ShippedTables, HeroRowsAreWhatTheScreensPromise) {
    // Works out every level anew from the hero's first row, so a change to a base value or factor
    // there needs all later rows to change with it.
    for (const CharConfig& hero : GameTables::Get().characters.charConfig) {
        const CharacterStatsInfo& first = hero.FirstRow();
        for (int level = 1; level <= hero.characterStatsBaseData.LevelMax(); ++level) {
            const CharacterStatsInfo& row = hero.characterStatsBaseData.GetCharacterStatsInfoByLevel(level);
            SCOPED_TRACE(hero.key + " " + row.levelName);
            // Rows must be numbered without gaps, since a level is looked up by its number.
            EXPECT_EQ(row.level, level);
            EXPECT_EQ(row.maxHealth,
                      CharacterStatsUpgradeFormula(first.maxHealth, first.upgradeHealthCoefficient, level));
            EXPECT_EQ(row.damage,
                      CharacterStatsUpgradeFormula(first.damage, first.upgradeDamageCoefficient, level));
        }
    }
    EXPECT_THAT(GameTables::Get().levels.levelDataInfo, SizeIs(TotalLevel));
}

}  // namespace
}  // namespace ragtag
