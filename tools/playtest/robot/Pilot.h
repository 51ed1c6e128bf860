/// The robot's hands on the keys during one level: it steers, shoots and uses items, a little late.
#pragma once

#include <deque>

#include "playtest/robot/Navigator.h"

namespace ragtag {

class Pilot {
public:
    explicit Pilot(Habits habits) : habits(habits), navigator(habits) {}
    ~Pilot() { LetGo(); }

    /// Once before each frame of play.
    void Play();
    static void LetGo();

private:
    void Act(const Sight& sight, const Formation& squad);
    void UseItems(const Sight& sight, Vec2 leader);

    Habits habits;
    Navigator navigator;
    /// What it has seen and not yet reacted to, the oldest first.
    std::deque<Sight> unheeded;
    int frame = 0;
    Vec2 step;
    double nextItemAt = 0;
};

}  // namespace ragtag
