/// The list of achievements: those with a reward to claim first, those already paid last.
#pragma once

#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class ScrollView;

class AchievementPopup : public BaseUIMenu {
public:
    /// Its content lays out the rows and grows with them.
    Ref<ScrollView> scrollRect;
    /// Builds a row with its `UIAchievement`.
    Entity::Builder rowTemplate;
    /// The listed places in the manager's list, without the end.
    int startAchievementID = 0;
    int endAchievementID = 0;

    void Init(const UIArgs& args) override;
};

}  // namespace ragtag
