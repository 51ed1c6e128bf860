/// The rule by which the lottery opens by itself.
#pragma once

#include <algorithm>

#include "game/savegame/GameData.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace ragtag {

/// At each listed level, and only on the first visit there.
inline bool IsLotteryDue() {
    const int level = GameData::I()->CurrentLevel();
    return level > GameData::I()->LevelShowLottery() &&
           std::ranges::count(RemoteConfigManager::Instance().lotteryConfig.LevelShowLottery, level) > 0;
}

}  // namespace ragtag
