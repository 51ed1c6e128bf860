/*
 * Plays level after level with one Robot on one saved game, and prints a CSV row for each level it
 * enters. PlayCampaign opens a Row, and TryLevel replays that level into it until it is won, the
 * attempts run out or the robot gets stuck. The last two also end the campaign, but the unfinished
 * row is still printed and the closing reports still follow.
 */
#include "playtest/verbs/Campaign.h"

#include "game/level/flow/PhaseManager.h"
#include "game/savegame/GameData.h"
#include "playtest/Playtest.h"
#include "playtest/bench/Memory.h"
#include "playtest/robot/Budget.h"
#include "playtest/robot/Robot.h"

namespace ragtag {
namespace {

/// A level that takes more than this has stopped the player.
constexpr int MostAttempts = 6;
/// From here on the game should need no more memory.
constexpr int SettledLevel = 10;

// Attempts, seconds and fallen add up over a level's attempts; the other fields are overwritten by
// later ones.
struct Row {
    int level = 0;
    LevelType type = LevelType::Normal;
    int attempts = 0;
    Attempt last;
    /// Over all attempts.
    double seconds = 0;
    int fallen = 0;
    /// At the start of the last attempt.
    int heroes = 0;
    int heroLevels = 0;
    std::int64_t damage = 0;
    /// What the last attempt paid.
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    std::int64_t upgradePrice = 0;

    bool IsWon() const { return last.outcome == Attempt::Outcome::Won; }
};

void NoteSquad(Row& row, const GameData& data) {
    row.type = PhaseManager::Instance().levelType;
    row.heroes = data.NumberCharaterUnlock();
    row.damage = data.TotalDameOfAllCharacter();
    row.heroLevels = 0;
    // Sums the whole list, without asking whether a hero is unlocked.
    for (const CharacterData& hero : data.ListCharacterData()) row.heroLevels += hero.level;
}

/// False when the robot got stuck.
bool TryLevel(Robot& robot, const GameData& data, Row& row) {
    // Cleared first, so that a robot stuck on the way to the level does not leave the previous
    // loss in the row.
    row.last = {};
    if (!robot.ReachLevel()) return false;
    NoteSquad(row, data);
    const std::int64_t coins = data.Coin();
    const std::int64_t diamonds = data.Diamond();

    row.last = robot.PlayLevel();
    ++row.attempts;
    row.seconds += row.last.seconds;
    row.fallen += row.last.fallen;
    // A stuck attempt still counts in attempts and seconds, but the money fields keep what the
    // attempt before left there.
    if (row.last.outcome == Attempt::Outcome::Stuck || !robot.LeaveResult()) return false;

    // Read after LeaveResult, so whatever is credited on the way out of the result counts too.
    row.coins = data.Coin() - coins;
    row.diamonds = data.Diamond() - diamonds;
    row.upgradePrice = CheapestUpgradePrice(data);
    return true;
}

void Print(const Row& row) {
    // The order must match the header in PlayCampaign. {:d} writes the bool as 1 or 0.
    fmt::print("{},{},{:d},{},{:.1f},{:.1f},{},{:.2f},{},{},{},{},{},{}\n", row.level, EnumName(row.type),
               row.IsWon(), row.attempts, row.last.seconds, row.last.bossSeconds, row.fallen,
               row.last.healthLeft, row.heroes, row.heroLevels, row.damage, row.coins, row.diamonds,
               row.upgradePrice);
    // Lets a reader at the other end of a pipe see each row while the next level is still running.
    std::fflush(stdout);
}

}  // namespace

void PlayCampaign(Playtest& playtest, const CampaignOptions& options) {
    const GameData& data = playtest.Game().Data();
    Robot robot(playtest, options.habits);
    robot.stuckPictures = options.stuckPictures;
    int won = 0;
    int maxAttempts = 0;
    double seconds = 0;

    fmt::print(
        "level,type,won,attempts,seconds,boss_seconds,fallen,health_left,heroes,hero_levels,damage,coins,"
        "diamonds,upgrade_price\n");
    // CurrentLevel is one behind the level being played: at 0 the row is for level 1, and with
    // lastLevel 10 the last row is for level 10. The loop relies on a win to raise it.
    for (bool goesOn = true; goesOn && data.CurrentLevel() < options.lastLevel;) {
        Row row{.level = data.CurrentLevel() + 1};
        while (goesOn && !row.IsWon()) goesOn = row.attempts < MostAttempts && TryLevel(robot, data, row);
        Print(row);
        won += row.IsWon();
        maxAttempts = std::max(maxAttempts, row.attempts);
        seconds += row.seconds;
        // The harness keeps them for tests; here they would only pass for a leak.
        playtest.Game().events.clear();
        if (row.level == SettledLevel && row.IsWon())
            playtest.Report("mb_after_level_10", Tenths(ResidentMegabytes()));
    }

    playtest.Report("won", won);
    playtest.Report("max_attempts", maxAttempts);
    playtest.Report("heroes", data.NumberCharaterUnlock());
    playtest.Report("game_seconds", Tenths(seconds));
    playtest.Report("wall_seconds", Tenths(playtest.WallSeconds()));
    playtest.Report("cpu_seconds", Tenths(static_cast<double>(std::clock()) / CLOCKS_PER_SEC));
    playtest.Report("mb_at_end", Tenths(ResidentMegabytes()));
}

}  // namespace ragtag
