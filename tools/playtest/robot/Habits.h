/// What kind of player the robot is.
#pragma once

namespace ragtag {

struct Habits {
    /// Takes what an ad pays wherever one is offered.
    bool watchesAds = false;
    /// It recruits heroes, but leaves them all at level 1.
    bool skipsUpgrades = false;
    /// Walks up to the zombies and holds the trigger, but never dodges, picks nothing up and uses no item.
    bool standsStill = false;
};

}  // namespace ragtag
