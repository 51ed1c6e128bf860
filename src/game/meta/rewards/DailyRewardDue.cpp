/*
 * Both answers come from the saved game and the platform clock: a day is new when its day of the
 * year differs from the saved one, or before the first claim.
 */
#include "game/meta/rewards/DailyRewardDue.h"

#include "game/meta/rewards/PopDailyRewardManager.h"
#include "game/savegame/GameData.h"
#include "platform/Platform.h"

namespace ragtag {

bool IsNewRewardDay() {
    const GameData& data = *GameData::I();
    return data.Day() == 0 || DayOfYear(Platform::Current().clock->Now()) != data.DayClamReward();
}

bool IsDailyRewardDue() {
    constexpr int firstLevelIndex = 4;

    const GameData& data = *GameData::I();
    return data.CurrentLevel() >= firstLevelIndex && data.Day() < PopDailyRewardManager::DayCount &&
           IsNewRewardDay();
}

}  // namespace ragtag
