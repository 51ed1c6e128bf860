/*
 * Replays only the economy of the earlier levels on the saved game: each level's pay is added and
 * spent before the next, as purchases depend on the balance at that point. `SkipTo` then sets the
 * progress.
 */
#include "playtest/Stage.h"

#include "game/config/GameConfiguration.h"
#include "game/savegame/GameData.h"
#include "harness/GameHarness.h"
#include "playtest/robot/Budget.h"

namespace ragtag {
namespace {

// What the robot makes beyond a level's own pay, on average.
constexpr int CoinsPickedUp = 30;
constexpr int DiamondsFromRewards = 3;

void EarnLevel(GameData& data, int index) {
    const LevelDataInfo& row = data.GetLevelDataInfo(index);
    data.SetCoin(data.Coin() + row.WinMoney + CoinsPickedUp * row.CoinPerLevel);
    data.SetDiamond(data.Diamond() + row.DiamondInLevel + DiamondsFromRewards);
}

// Recruits come first, so new heroes can share in the upgrades. Each loop ends when nothing more
// is affordable.
void Spend(GameData& data) {
    while (const auto id = AffordableRecruit(data)) {
        data.SetDiamond(data.Diamond() - GameConfiguration::GetDiamondUnlockChar(*id));
        data.UnlockCharacter(*id);
    }
    while (const auto id = AffordableUpgrade(data)) {
        CharacterData hero = *data.GetCharacterData(*id);
        // The price is that of the level before the increment: a hero at 3 pays the price for 3
        // and is saved at 4.
        data.SetCoin(data.Coin() - GameConfiguration::GetCoinUpgradeChar(*id, hero.level++));
        data.SetCharacterData(hero);
    }
}

}  // namespace

void SaveAtStage(GameHarness& game, int level) {
    if (level <= 1) return;
    GameData& data = game.Data();
    for (const int id : GameConfiguration::listIDCharacter) data.SetCharacterAvailable(id);
    // For level 4 this earns indices 0, 1 and 2.
    for (int index = 0; index < level - 1; ++index) {
        EarnLevel(data, index);
        Spend(data);
    }
    game.SkipTo(level);
}

}  // namespace ragtag
