/*
 * Rolls the parts of a saved game with dice. The level comes first, because the unlocked level and
 * two later fields derive from it. Purses and squad are drawn without regard to the level, which
 * is how a save ends up too weak or too strong for it.
 */
#include "playtest/monkey/RandomSave.h"

#include "game/config/GameConfiguration.h"
#include "game/config/GameTables.h"

namespace ragtag {
namespace {

using GameConfiguration::TotalLevel;

constexpr int HighestHeroLevel = 60;
constexpr std::array<std::int64_t, 6> Purses{0,      30,         1000,
                                             50'000, 10'000'000, GameConfiguration::MaxAmount / 10};

/// The first levels hold the tutorials and the last ones the campaign's end, so both come up more often.
int DrawLevel(Dice& dice) {
    // Range leaves out its upper bound, so this gives levels 1 to 6. The line after it is reached
    // four times in five and taken once in twelve, for about 7% of draws.
    if (dice.OneIn(5)) return dice.Range(1, 7);
    if (dice.OneIn(12)) return dice.Range(TotalLevel - 1, TotalLevel + 1);
    return dice.Range(1, TotalLevel);
}

CharacterData DrawHero(Dice& dice, int id, int level) {
    CharacterData hero{.id = id, .level = level};
    for (int skin = 1; skin < GameTables::Get().Hero(id)->skinCount; ++skin) {
        if (dice.OneIn(3)) hero.UnlockedSkin.push_back(skin);
    }
    hero.selectedSkin = dice.Pick(hero.UnlockedSkin);
    return hero;
}

void DrawSquad(Dice& dice, GameDataSave& save) {
    const auto& roster = GameConfiguration::listIDCharacter;
    const int owned = dice.Range(1, std::ssize(roster) + 1);
    const int level = dice.OneIn(4) ? 1 : dice.Range(1, HighestHeroLevel + 1);
    // Takes heroes from the front of the roster without gaps: with owned at 3, the first three
    // ids.
    save.ListCharacterAvailableID.assign(roster.begin(), roster.begin() + owned);
    save.listCharacterData.clear();
    for (const int id : save.ListCharacterAvailableID)
        save.listCharacterData.push_back(DrawHero(dice, id, level));
}

}  // namespace

GameDataSave RandomSave(Dice& dice, LocalTime now) {
    GameDataSave save;
    if (dice.OneIn(10)) return save;

    save.CurrentLevel = DrawLevel(dice);
    // Usually one below the current level, so 4 for level 5; otherwise anything from the current
    // level to TotalLevel.
    save.LevelUnlocked =
        dice.OneIn(4) ? dice.Range(save.CurrentLevel, TotalLevel + 1) : save.CurrentLevel - 1;
    save.Coin = dice.Pick(Purses);
    save.Diamond = dice.Pick(Purses);
    DrawSquad(dice, save);
    for (ItemIngameDataBase& stock : save.ListItemIngameData) stock.amount = dice.Range(0, 4);

    save.FixedJoystick = dice.OneIn(3);
    save.ControlTutorial = true;
    save.UpgradeTut = !dice.OneIn(5);
    save.SelectSkinTut = !dice.OneIn(5);
    save.LevelShowLottery = dice.OneIn(3) ? 0 : save.CurrentLevel;
    save.LevelTryCharacter = dice.OneIn(2) ? 0 : save.CurrentLevel;
    save.Day = save.indexOfDayDaily = dice.Range(0, 8);
    save.dayClamReward = DayOfYear(now) - dice.Range(0, 3);
    return save;
}

}  // namespace ragtag
