/// What an achievement asks and pays, and how far the player has come with it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace ragtag {

RAGTAG_ENUM(AchievementRewardType, Coin, Diamond)

struct AchievementInfromation {
    std::string Key{};
    std::string DisplayName{};
    std::string Description{};
    /// Sprite names.
    std::string AchievedIcon{};
    std::string LockedIcon = "ui/icons/lock";
    /// Shows the locked icon until it is achieved.
    bool LockOverlay = true;
    AchievementRewardType achievementRewardType = AchievementRewardType::Coin;
    float rewardValue = 0;
    /// Hidden until it is achieved.
    bool Spoiler = false;
    /// It counts towards a goal; otherwise only `Unlock` reaches it.
    bool Progression = true;
    float ProgressGoal = 1;
    /// The progress between two notices; none below 1.
    float NotificationFrequency = 0;
    std::string ProgressSuffix{};
};

struct AchievementState {
    float Progress = 0;
    /// The last step of progress that had its notice.
    int LastProgressUpdate = 0;
    bool Achieved = false;
    bool Collected = false;

    bool IsClaimable() const { return Achieved && !Collected; }

    static void Fields(auto& json, auto& self) {
        json("Progress", self.Progress);
        json("LastProgressUpdate", self.LastProgressUpdate);
        json("Achieved", self.Achieved);
        json("Collected", self.Collected);
    }
};

/// From `tables/achievements.csv`. States are saved by position, so new rows go at the end.
std::vector<AchievementInfromation> ReadAchievementTable();

}  // namespace ragtag
