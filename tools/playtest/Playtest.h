/// One run of a verb: the game, what went wrong in it, and the line of JSON that ends it.
#pragma once

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <string>

#include "engine/core/Random.h"
#include "harness/GameHarness.h"

namespace ragtag {

class Playtest {
public:
    /// Launches the game. From here on every logged error counts.
    explicit Playtest(HarnessSettings wanted);
    ~Playtest();

    GameHarness& Game() { return *game; }
    /// For a verb that launches games of its own, since only one can run at a time.
    void QuitGame() { game.reset(); }
    /// Those of the command line.
    const HarnessSettings& Settings() const { return settings; }
    /// Quits the game and launches another.
    GameHarness& NewGame(HarnessSettings other);
    int Faults() const { return errors + stuck; }
    /// For the player's own whims, so that they leave the game's luck alone.
    RandomStream& Dice() { return dice; }

    /// Nothing that a player can do leads on.
    void Stuck(std::string_view why);
    /// Logs an error for whatever must never be so: a balance below zero, somebody inside a wall.
    void CheckInvariants();

    /// Adds a number or a bool to the last line.
    template <class T>
    void Report(std::string_view key, T value) {
        keys += fmt::format(", \"{}\": {}", key, value);
    }
    /// The text must need no escapes.
    void ReportText(std::string_view key, std::string_view text) { Report(key, fmt::format("\"{}\"", text)); }
    double WallSeconds() const;

    /// Quits the game, prints the last line and gives the exit status.
    int Finish();

private:
    HarnessSettings settings;
    RandomStream dice;
    std::atomic<int> errors = 0;
    int stuck = 0;
    std::string keys;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::unique_ptr<GameHarness> game;
};

/// For figures that are reported.
inline double Tenths(double value) { return std::round(value * 10) / 10; }

}  // namespace ragtag
