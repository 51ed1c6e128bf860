/// Decides where the robot wants to go in a level, and finds the way there on the floor plan.
#pragma once

#include "engine/navigation/PathSearch.h"
#include "playtest/robot/Habits.h"
#include "playtest/robot/Sight.h"

namespace ragtag {

class Navigator {
public:
    explicit Navigator(Habits habits) : habits(habits) {}

    struct Route {
        Lure goal;
        /// The last one first.
        std::vector<Vec2> corners;
        float length = 0;
    };

    /// Which way to walk: of length 1, or zero to stay. `isFighting` keeps it to what is close at hand.
    Vec2 Heading(const Sight& sight, Vec2 from, bool isFighting);
    /// What it is making for at the moment, if anything.
    const std::optional<Route>& CurrentRoute() const { return route; }

private:
    struct Errand {
        Vec2 position;
        float secondsSpent = 0;
    };
    /// How it fares on the way to what the level is about.
    struct Headway {
        Lure goal;
        /// The shortest way left that it has had so far.
        float closest = 0;
        /// Spent making for the goal since it last got closer.
        float secondsWithout = 0;
    };

    Route Find(Vec2 from, const Lure& goal);
    /// How far out of its way the robot walks for it.
    float Worth(const Lure& lure, const Sight& sight, bool isFighting) const;
    std::optional<Route> BestErrand(const Sight& sight, Vec2 from, bool isFighting);
    std::optional<Route> MainRoute(const Sight& sight, Vec2 from, bool isFighting);
    /// The way it has been taking, if it still makes for the same goal and a new one is not clearly shorter.
    std::optional<Route> KeptRoute(const Route& fresh, Vec2 from) const;
    /// True when it has stopped getting closer, and is to try another way.
    bool IsGettingNowhere(const Route& way);
    /// Somewhere to one side of the way that does not get on, from where it will look again.
    std::optional<Route> Detour(Vec2 from, const Route& way);
    Errand& ErrandAt(Vec2 position);
    void Plan(const Sight& sight, Vec2 from, bool isFighting);

    Habits habits;
    PathSearch search;
    std::optional<Route> route;
    double plannedAt = 0;
    std::vector<Errand> errands;
    std::optional<Headway> headway;
    std::optional<Route> detour;
    double detourEnds = 0;
    /// Which side the next detour tries, so that one that does not help is followed by the other.
    float detourSide = 1;
};

}  // namespace ragtag
