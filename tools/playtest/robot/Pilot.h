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
    /// A squad that is steered and does not move has somebody pressed flat against a wall; a player leans the
    /// stick to one side until the squad slides free.
    Vec2 Leaned(Vec2 wanted, Vec2 leader);

    Habits habits;
    RandomStream& dice;
    Navigator navigator;
    /// What it has seen and not yet reacted to, the oldest first.
    std::deque<Sight> unheeded;
    int frame = 0;
    Vec2 step;
    Vec2 leader;
    const CharacterZombieBase* watched = nullptr;
    /// Where the leader was when the squad was last seen to move, and when.
    Vec2 lastMovedFrom;
    double lastMovedAt = 0;
    double leansUntil = 0;
    float leanSide = 1;
    double distractedUntil = 0;
    double nextItemAt = 0;
};

}  // namespace ragtag
