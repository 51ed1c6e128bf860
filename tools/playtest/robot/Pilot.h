/// The robot's hands on the keys during one level: it steers, shoots and uses items, a little late.
#pragma once

#include <deque>

#include "engine/core/Random.h"
#include "playtest/robot/Navigator.h"

namespace ragtag {

class Pilot {
public:
    Pilot(Habits habits, RandomStream& dice) : habits(habits), dice(dice), navigator(habits) {}
    ~Pilot() { LetGo(); }

    /// Once before each frame of play.
    void Play();
    static void LetGo();

    /// Where it thought the squad was at its last look, and where it was going from there.
    Vec2 Leader() const { return leader; }
    const Navigator& Plans() const { return navigator; }

private:
    void Act(const Sight& sight, const Formation& squad);
    bool IsDistracted();
    void UseItems(const Sight& sight, Vec2 leader);

    Habits habits;
    RandomStream& dice;
    Navigator navigator;
    /// What it has seen and not yet reacted to, the oldest first.
    std::deque<Sight> unheeded;
    int frame = 0;
    Vec2 step;
    Vec2 leader;
    double distractedUntil = 0;
    double nextItemAt = 0;
};

}  // namespace ragtag
