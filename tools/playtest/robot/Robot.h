/// A fair player: it sees what is on screen or pointed to, reacts late, and only taps and presses keys.
#pragma once

#include <filesystem>
#include <functional>

#include "playtest/robot/Menus.h"

namespace ragtag {

class Pilot;
class Playtest;

struct Attempt {
    enum class Outcome { Won, Lost, Stuck };

    Outcome outcome = Outcome::Stuck;
    /// Game time, which stands still behind a popup.
    double seconds = 0;
    double bossSeconds = 0;
    int fallen = 0;
    int survivors = 0;
    /// The mean of the head bars at the end, the fallen counting as empty.
    double healthLeft = 1;
};

class Robot {
public:
    Robot(Playtest& playtest, Habits habits);

    /// Goes through whatever screens come, until a level is running. False when it got stuck.
    bool ReachLevel();
    /// Plays the running level until the win or the lose screen is up.
    Attempt PlayLevel();
    /// Goes through the result screen, until the next scene has loaded. False when it got stuck.
    bool LeaveResult();

    /// Runs after each frame of play.
    std::function<void()> onFrame;
    /// When a level does not end, the robot plays on there a while and leaves a picture of each second in
    /// this folder, unless it is empty.
    std::filesystem::path stuckPictures;

private:
    /// Answers a screen that has interrupted the level, or else plays one step of it. False for a screen.
    bool Advance(Pilot& pilot);
    void Explain(Pilot& pilot);
    bool WorkScreensUntil(std::string_view what, const std::function<bool()>& condition);

    Playtest& playtest;
    GameHarness& game;
    Habits habits;
    Menus menus;
};

}  // namespace ragtag
