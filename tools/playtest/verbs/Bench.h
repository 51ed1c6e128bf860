/// `playtest bench`: what a frame costs, by default in the busiest scene and without a window.
#pragma once

namespace ragtag {

class Playtest;

struct BenchOptions {
    bool dark = false;
    /// The home screen with all ten heroes, instead of the fight.
    bool home = false;
    /// Measured, after the pools have warmed up.
    int seconds = 60;
    /// Runs the game's own loop in a window, in real time and with sound.
    bool window = false;
    /// A second launch from the splash into the home screen, for its longest frame.
    bool launch = false;
    /// In that launch, a promoted game's picture comes from a server and is shown.
    bool promoted = false;
};

void RunBench(Playtest& playtest, const BenchOptions& options);

}  // namespace ragtag
