/// The command line of `playtest`: the whole game without a window, as fast as it will go.
#include <CLI/CLI.hpp>
#include <limits>

#include "engine/core/LineReader.h"
#include "engine/core/Log.h"
#include "engine/render/ParseSize.h"
#include "playtest/Playtest.h"
#include "playtest/verbs/Bench.h"
#include "playtest/verbs/Campaign.h"
#include "playtest/verbs/Gallery.h"
#include "playtest/verbs/Level.h"
#include "playtest/verbs/MonkeyVerb.h"

namespace ragtag {
namespace {

// The exit status for a command line that cannot be parsed, apart from the 1 that `main` gives for
// an exception.
constexpr int UsageError = 2;

/// CLI11 would read "-1", or a number past the largest, as the largest seed, and a sweep of such seeds would
/// replay one game.
const CLI::Validator Seed(
    [](const std::string& text) {
        // A validator accepts by returning an empty string. Any other text is the error that the
        // user sees.
        return ParseNumber<std::uint64_t>(text) ? std::string()
                                                : fmt::format("{} is not a whole number from 0 to {}", text,
                                                              std::numeric_limits<std::uint64_t>::max());
    },
    "");

/// CLI11's own check of a positive number lets "nan" through, and a monkey given that many minutes plays
/// none.
const CLI::Validator FinitePositive(
    [](const std::string& text) {
        const auto value = ParseNumber<double>(text);
        return value && *value > 0 ? std::string()
                                   : fmt::format("{} is not a finite number above zero", text);
    },
    "POSITIVE");

// The parser writes straight into these members, and the verbs' callbacks hold `this`, so the
// object must stay where it is until the verb has been played. Parsing fills in `settings` and
// `play`, and `Run` then uses both.
struct CommandLine {
    CLI::App app{"Plays Ragtag without a window. The last line of the output is JSON.", "playtest"};
    HarnessSettings settings;
    /// The chosen verb.
    std::function<void(Playtest&)> play;

    /// Gives the verb, and the options that it will be played with, for its own to be added.
    template <class Options>
    std::pair<CLI::App&, Options&> AddVerb(std::string name, std::string help,
                                           void (*function)(Playtest&, const Options&)) {
        CLI::App& verb = *app.add_subcommand(std::move(name), std::move(help));
        // Every verb gets these two options for itself, so they are written after the verb. All of
        // them store into the same settings, which works because one verb is chosen in a run.
        verb.add_option("--seed", settings.seed, "The same seed plays the same game (1)")
            ->type_name("N")
            ->check(Seed);
        verb.add_option("--data-dir", settings.dataFolder, "Keep the saved game here (a temporary folder)")
            ->type_name("DIR");
        // Shared, because the options must outlast this call: the callback keeps them alive for
        // the reference returned here, and `play` takes its own share.
        const auto options = std::make_shared<Options>();
        // CLI11 calls this for the chosen verb once its options are read. It merely notes what to
        // play, so nothing runs while the command line is still being parsed.
        verb.callback([=, this] { play = [=](Playtest& playtest) { function(playtest, *options); }; });
        return {verb, *options};
    }
};

// Both ends are allowed, so the last level can be named too.
CLI::Range LevelNumbers() { return {1, GameConfiguration::TotalLevel}; }

void AddLevel(CommandLine& commandLine) {
    // Both names stand for references, so what the parser stores through `options` is what
    // `PlayLevel` receives.
    auto [verb, options] =
        commandLine.AddVerb("level", "One level, with the squad a player would have by then", PlayLevel);
    verb.add_option("N", options.number, "The level")->required()->check(LevelNumbers());
    verb.add_flag("--idle", options.idle, "Walk in, hold the trigger and stand still");
    verb.add_option("--frames", options.frames, "Write a picture for each second")->type_name("DIR");
}

void AddCampaign(CommandLine& commandLine) {
    auto [verb, options] =
        commandLine.AddVerb("campaign", "A new player through the real screens", PlayCampaign);
    verb.add_option("--to", options.lastLevel, "The last level to play")->check(LevelNumbers());
    verb.add_flag("--ads", options.habits.watchesAds, "Watch the ads that pay");
    verb.add_flag("--no-upgrades", options.habits.skipsUpgrades, "Recruit heroes, but never upgrade one");
    verb.add_option(
            "--frames", options.stuckPictures,
            "If a level does not end, play on there half a minute and write a picture for each second")
        ->type_name("DIR");
}

void AddGallery(CommandLine& commandLine) {
    auto [verb, options] = commandLine.AddVerb(
        "gallery", "A PNG of every screen, actor, animation strip, effect and level", PaintGallery);
    verb.add_option("DIR", options.folder, "Where the pictures go")->required();
    verb.add_option_function<std::string>(
            "--size",
            [&size = options.size](const std::string& text) {
                // Text that does not parse leaves the size as it was. The error thrown is one of
                // CLI11's parse errors, so `Run` reports it like any other misuse.
                const auto parsed = ParseSize(text);
                if (!parsed)
                    throw CLI::ValidationError("--size", "\"" + text + "\" is not a size such as 1280x720");
                size = *parsed;
            },
            "The size of the screenshots (1280x720)")
        ->type_name("WxH");
    verb.add_option("--only", options.only, "Only the pictures with this in their name, such as cast/")
        ->type_name("TEXT");
}

void AddBench(CommandLine& commandLine) {
    auto [verb, options] = commandLine.AddVerb("bench", "What a frame costs in the busiest scene", RunBench);
    auto* dark = verb.add_flag("--dark", options.dark, "The same scene with the lights out");
    // An exclusion holds both ways, so it is stated on one of the two flags.
    auto* home = verb.add_flag("--home", options.home, "The home screen instead")->excludes(dark);
    verb.add_flag("--window", options.window, "In a window and in real time, for the frame rate");
    auto* launch =
        verb.add_flag("--launch", options.launch,
                      "A second launch into the home screen (8 s), in real time, for its longest frame")
            ->excludes(dark)
            ->excludes(home);
    // Without `--launch` this is an error, not a flag that is quietly ignored.
    verb.add_flag("--promoted", options.promoted, "With a promoted game's picture in that launch")
        ->needs(launch);
    verb.add_option("--seconds", options.seconds, "How long to measure (60)")->check(CLI::Range(1, 3600));
}

void AddMonkey(CommandLine& commandLine) {
    auto [verb, options] =
        commandLine.AddVerb("monkey", "Random input and mishaps, from saves at all stages", PlayMonkey);
    verb.add_option("--minutes", options.minutes, "Of game time (10)")->check(FinitePositive);
    // They count from 1.
    verb.add_option("--sitting", options.sitting, "Repeat only this sitting of the seed")
        ->type_name("N")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    verb.add_option("--pictures", options.pictures, "Write a picture of each fault")->type_name("DIR");
}

int Run(int argc, char** argv) {
    CommandLine commandLine;
    // Exactly one verb: none, or two, is a parse error. So `play` is set by the time parsing has
    // succeeded.
    commandLine.app.require_subcommand(1);
    AddLevel(commandLine);
    AddCampaign(commandLine);
    AddMonkey(commandLine);
    AddGallery(commandLine);
    AddBench(commandLine);
    try {
        commandLine.app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too, and as a kind of `ParseError`, so it has
        // to be caught ahead of the errors. `exit` prints the help and gives status 0.
        return commandLine.app.exit(help);
    } catch (const CLI::ParseError& error) {
        // One line, as the game's own options have it.
        fmt::print(stderr, "playtest: {} (see --help)\n", error.what());
        return UsageError;
    }
    // Made after parsing, when the settings are complete, so a call for help or a mistyped option
    // never gets this far.
    Playtest playtest(commandLine.settings);
    // A verb that throws does not skip `Finish`, which still closes the run and gives the exit
    // status.
    Survive("playtest", [&] { commandLine.play(playtest); });
    return playtest.Finish();
}

}  // namespace
}  // namespace ragtag

int main(int argc, char** argv) {
    // Catches what is thrown outside the verb, such as while the options are set up or the
    // playtest is made, so that it ends in one line and status 1.
    try {
        return ragtag::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}
