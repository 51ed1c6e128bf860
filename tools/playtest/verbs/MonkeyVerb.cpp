/*
 * Runs a Monkey in separate sittings and reports what they add up to. PlayMonkey plays either the
 * one sitting asked for or sittings numbered from 1, until the game time or the fault limit is
 * used up. They share one MonkeyTally, while Sit compares the fault count with its value at the
 * start to notice a fault of its own.
 */
#include "playtest/verbs/MonkeyVerb.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "playtest/Playtest.h"
#include "playtest/monkey/Monkey.h"

namespace ragtag {
namespace {

constexpr double SittingSeconds = 240;
// Keeps the seeds of different runs apart while sittings stay below a million: seed 3, sitting 7
// gives 3000007.
constexpr std::uint64_t SittingsPerSeed = 1'000'000;
constexpr int EnoughFaults = 15;

/// It ends at the first fault, since whatever follows would be that fault's echo.
void Sit(Playtest& playtest, const MonkeyOptions& options, int sitting, MonkeyTally& tally) {
    const std::uint64_t seed = playtest.Settings().seed;
    const int faults = playtest.Faults();
    // Flushed at once, so that a crash can be traced to its sitting.
    fmt::print("sitting {}\n", sitting);
    std::fflush(stdout);

    Monkey monkey(playtest, seed * SittingsPerSeed + sitting, tally);
    // A monkey in doubt may play past the time limit, so that a sitting does not end before the
    // doubt is settled.
    while (playtest.Faults() == faults && (monkey.Seconds() < SittingSeconds || monkey.IsInDoubt())) {
        Survive("the monkey", [&] { monkey.Move(); });
        if (monkey.IsStuck()) playtest.Stuck("nothing that the monkey does leads on");
    }
    if (playtest.Faults() == faults) return;

    // Seed and sitting number are all that the monkey's own seed is made of, so this command gives
    // it the same one.
    fmt::print(stderr, "{}\n  to repeat: playtest monkey --seed {} --sitting {}\n", monkey.Story(), seed,
               sitting);
    if (options.pictures.empty()) return;
    std::filesystem::create_directories(options.pictures);
    GameHarness::Screenshot(options.pictures / fmt::format("{}-{}.png", seed, sitting));
}

}  // namespace

void PlayMonkey(Playtest& playtest, const MonkeyOptions& options) {
    MonkeyTally tally;
    if (options.sitting) {
        Sit(playtest, options, *options.sitting, tally);
    } else {
        // Both limits are checked only between sittings, so the last one may overrun: 10 minutes
        // are 600 seconds, and with sittings of 240 the third ends at 720.
        for (int sitting = 1; tally.seconds < options.minutes * 60 && playtest.Faults() < EnoughFaults;
             ++sitting)
            Sit(playtest, options, sitting, tally);
    }
    fmt::print("screens: {}\n", fmt::join(tally.screens, " "));
    playtest.Report("screens_seen", tally.screens.size());
    playtest.Report("won", tally.wins);
    playtest.Report("lost", tally.losses);
    playtest.Report("revived", tally.revives);
    playtest.Report("relaunches", tally.relaunches);
    playtest.Report("game_seconds", Tenths(tally.seconds));
    playtest.Report("wall_seconds", Tenths(playtest.WallSeconds()));
}

}  // namespace ragtag
