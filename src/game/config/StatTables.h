/// The designer's tables of hero, zombie and level numbers, read from the CSV files in assets/tables.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/GameTypes.h"

namespace ragtag {

/// A hero at one level. Prices and the stats that screens show grow from the first row by its coefficients.
struct CharacterStatsInfo {
    std::string levelName;
    int level = 0;
    std::int64_t maxHealth = 0;
    std::int64_t damage = 0;
    float moveSpeed = 0;
    /// The time scale of the shooting animation.
    float shootSpeed = 0;
    float percentCriticalDamage = 0;
    float attackRange = 0;
    std::int64_t baseUpgradeCost = 0;
    float upgradeCostCoefficient = 0;
    float upgradeHealthCoefficient = 0;
    float upgradeDamageCoefficient = 0;
    std::int64_t baseDiamondUpgradeCost = 0;
};

/// A zombie or a boss at one level.
struct ZombieStatsInfo {
    std::string levelName;
    int level = 0;
    ZombieType type = ZombieType::Normal;
    std::int64_t damage = 0;
    /// The time scale of the attack animation.
    float attackSpeed = 0;
    std::int64_t maxHealth = 0;
    float moveSpeed = 0;
    float attackRange = 0;
    float jumpRange = 0;
    float rangeTargetAxit = 0;
    int score = 0;
    /// The chance of dropping a coin, 0 to 100.
    float coinPercentage = 0;
    float factorCoin = 0;
    float timeBetweenSprintSpeed = 0;
    float timeEffectiveSprintSpeed = 0;
    float percentInscreaseSprintSpeed = 0;
};

/// What one level pays.
struct LevelDataInfo {
    int Level = 0;
    std::int64_t WinMoney = 0;
    /// The value of one coin pickup.
    std::int64_t CoinPerLevel = 0;
    std::int64_t DiamondInLevel = 0;
};

/// Rows by level. The game's own tables are never empty.
template <class Row>
struct StatsByLevel {
    /// Level L is at index L - 1.
    std::vector<Row> characterStatsInfos;

    int LevelMax() const { return static_cast<int>(characterStatsInfos.size()); }
    /// A level outside the table takes the nearest row.
    const Row& GetCharacterStatsInfoByLevel(int level) const {
        return characterStatsInfos[std::clamp(level, 1, LevelMax()) - 1];
    }
};

// Import replaces a table's rows with those of a CSV text whose first line is a header. A bad line ends it
// with an AssetError that names `source` and the line, and the rows before it stay.

struct CharacterStatsBaseData : StatsByLevel<CharacterStatsInfo> {
    void Import(std::string_view csv, std::string_view source);
};

struct ZombieStatsBaseData : StatsByLevel<ZombieStatsInfo> {
    ZombieType type = ZombieType::Normal;

    void Import(std::string_view csv, std::string_view source);
};

struct ZombieLevelData {
    std::vector<LevelDataInfo> levelDataInfo;

    void Import(std::string_view csv, std::string_view source);
};

}  // namespace ragtag
