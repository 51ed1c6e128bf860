#include "game/meta/rewards/DailyRewardDue.h"

#include "game/savegame/GameData.h"
#include "platform/Platform.h"

namespace ragtag {

bool IsDailyRewardDue() {
    constexpr int firstLevelIndex = 4;
    constexpr int rewardDays = 7;
    const GameData& data = *GameData::I();
    if (data.CurrentLevel() < firstLevelIndex) return false;
    const bool isNewDay = DayOfYear(Platform::Current().clock->Now()) != data.DayClamReward();
    return data.Day() == 0 || (data.Day() < rewardDays && isNewDay);
}

}  // namespace ragtag
