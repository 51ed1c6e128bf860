/*
 * Turns the rows of the achievements table into records, in file order.
 */
#include "game/meta/achievements/Achievement.h"

#include "engine/core/Assets.h"
#include "game/config/Csv.h"

namespace ragtag {

std::vector<AchievementInfromation> ReadAchievementTable() {
    constexpr std::string_view file = "tables/achievements.csv";
    std::vector<AchievementInfromation> list;
    ForEachCsvRow(ReadAsset(file), file, [&](CsvRow& row) {
        AchievementInfromation& each = list.emplace_back();
        // Must match the order of the table's columns. Fields not read here keep their defaults.
        row.Read(each.Key, each.DisplayName, each.Description, each.AchievedIcon, each.ProgressGoal,
                 each.NotificationFrequency, each.achievementRewardType, each.rewardValue);
        // With a goal of 0, setting progress to 0 would already unlock the achievement.
        if (each.ProgressGoal <= 0) row.Fail("the goal must be above 0");
    });
    return list;
}

}  // namespace ragtag
