/*
 * Turns CSV text into the rows of the hero, zombie and level tables, one record for each line
 * after the header. The arguments of Read follow the order of the columns, so the two must change
 * together.
 */
#include "game/config/StatTables.h"

#include "game/config/Csv.h"

namespace ragtag {
namespace {

// Named by the row's position, as lookups go by position too. The level cell is stored but decides
// neither.
std::string LevelName(const CsvRow& row) { return "Level " + std::to_string(row.Number()); }

}  // namespace

void CharacterStatsBaseData::Import(std::string_view csv, std::string_view source) {
    characterStatsInfos.clear();
    ForEachCsvRow(csv, source, [this](CsvRow& row) {
        CharacterStatsInfo info{.levelName = LevelName(row)};
        row.Read(info.level, info.maxHealth, info.damage, info.moveSpeed, info.shootSpeed,
                 info.percentCriticalDamage, info.attackRange, info.baseUpgradeCost,
                 info.upgradeCostCoefficient, info.upgradeHealthCoefficient, info.upgradeDamageCoefficient,
                 info.baseDiamondUpgradeCost);
        characterStatsInfos.push_back(std::move(info));
    });
}

void ZombieStatsBaseData::Import(std::string_view csv, std::string_view source) {
    characterStatsInfos.clear();
    ForEachCsvRow(csv, source, [this](CsvRow& row) {
        // The type is the table's own, not a column, so it must be set before the import.
        ZombieStatsInfo info{.levelName = LevelName(row), .type = type};
        // This is the order of the columns, not of the struct's fields: health comes before damage
        // here.
        row.Read(info.level, info.maxHealth, info.damage, info.attackSpeed, info.moveSpeed, info.attackRange,
                 info.jumpRange, info.rangeTargetAxit, info.score, info.coinPercentage, info.factorCoin,
                 info.timeBetweenSprintSpeed, info.timeEffectiveSprintSpeed,
                 info.percentInscreaseSprintSpeed);
        characterStatsInfos.push_back(std::move(info));
    });
}

void ZombieLevelData::Import(std::string_view csv, std::string_view source) {
    levelDataInfo.clear();
    ForEachCsvRow(csv, source, [this](CsvRow& row) {
        LevelDataInfo info;
        // No level name is made here; the level is just the number in the first cell.
        row.Read(info.Level, info.WinMoney, info.CoinPerLevel, info.DiamondInLevel);
        levelDataInfo.push_back(info);
    });
}

}  // namespace ragtag
