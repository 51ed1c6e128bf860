/// The queue of achievement notices: a few show in a corner, and the rest wait their turn.
#pragma once

#include <deque>

#include "game/meta/achievements/AchievementManager.h"

namespace ragtag {

class AchievenmentStack : public Component {
public:
    /// Each lays out its shown children.
    std::array<Ref<Entity>, EnumCount<AchievementStackLocation>> StackPanels;
    /// Builds a notice with its `UIAchievement`.
    Entity::Builder AchievementTemplate;

    void ScheduleAchievementDisplay(int index);

private:
    Routine Display(Ref<Entity> notice);

    std::deque<Ref<Entity>> BackLog;
    int shownCount = 0;
};

}  // namespace ragtag
