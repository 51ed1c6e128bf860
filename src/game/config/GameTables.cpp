/*
 * Loads the hero, boss, zombie and level tables on the first call of Get and serves them read-only
 * from then on. The two cast files are read row by row, and each row also pulls in the stats file
 * named after its key. A row's position becomes its id and its enumerator, which is what lets
 * lookups index by id. A missing row, an empty table or a bad cell throws an AssetError, so no
 * half-filled tables are ever handed out.
 */
#include "game/config/GameTables.h"

#include <array>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/config/Csv.h"

namespace ragtag {
namespace {

// Both the number of name cells in a hero's row and the limit for ad skin indices, so changing it
// changes the layout of the heroes file.
constexpr int SkinsPerHero = 4;

// Zombie answers with the first boss's table for a kind that is not listed here.
constexpr std::array<std::pair<ZombieType, const char*>, 9> ZombieFiles = {{
    {ZombieType::Normal, "normal"},
    {ZombieType::SpeedZombie, "speed"},
    {ZombieType::BoomZombie, "boom"},
    {ZombieType::TankZombie, "tank"},
    {ZombieType::JumpZombie, "jump"},
    {ZombieType::DogZombie, "dog"},
    {ZombieType::CoinZombie, "coin"},
    {ZombieType::ItemZombie, "item"},
    {ZombieType::AxitZombie, "poison"},
}};

std::string TableFile(const std::string& name) { return "tables/" + name + ".csv"; }

// `rows` must refer to the vector inside `table`, so that the check after the import sees the new
// rows.
template <class Table, class Rows>
void Import(Table& table, const Rows& rows, const std::string& name) {
    const std::string file = TableFile(name);
    table.Import(ReadAsset(file), file);
    if (rows.empty()) throw AssetError(file, 0, "has no rows");
}

ZombieStatsBaseData ReadEnemyStats(ZombieType type, const std::string& name) {
    ZombieStatsBaseData table;
    // Must come before the import, which copies the type into each row.
    table.type = type;
    Import(table, table.characterStatsInfos, name);
    return table;
}

/// A file with one row for each enumerator of `Type`, in their order.
template <class Type, class Config>
std::vector<Config> ReadCast(const std::string& name, void (*readRow)(CsvRow&, Config&)) {
    const std::string file = TableFile(name);
    std::vector<Config> cast;
    ForEachCsvRow(ReadAsset(file), file, [&](CsvRow& row) {
        Config& config = cast.emplace_back();
        // Rows count from 1 and ids from 0: the eighth row of the heroes gets id 7 and becomes
        // Shotgun. Moving a row therefore gives its hero another identity in saved games.
        config.id = row.Number() - 1;
        config.type = static_cast<Type>(config.id);
        readRow(row, config);
    });
    // Catches surplus rows as well as missing ones. Later code relies on it when it takes the
    // first entry or indexes by id.
    if (cast.size() != EnumCount<Type>)
        throw AssetError(file, 0, fmt::format("expected {} rows", EnumCount<Type>));
    return cast;
}

void ReadHero(CsvRow& row, CharConfig& hero) {
    row.Read(hero.key, hero.nameCharater);
    hero.skinCount = SkinsPerHero;
    for (int skin = 0; skin < SkinsPerHero; ++skin) {
        // Each Read goes on at the cell where the last one stopped, so these calls must keep the
        // order of the columns.
        row.Read(hero.skinStatsBaseData.listSkinStatsInfoData.emplace_back().skinName);
    }

    std::string adSkins, isFree;
    ConditionCharacterUnlock& condition = hero.conditionCharacterUnlock;
    row.Read(adSkins, isFree, condition.typeCondition, condition.worldCompleteID);
    if (isFree != "yes" && isFree != "no") row.Fail("free must be yes or no");
    hero.isFreeChar = isFree == "yes";
    for (const std::string_view word : Split(adSkins, ' ')) {
        // An empty cell means no ad skins, and doubled spaces do no harm.
        if (word.empty()) continue;
        // A word that is not a number becomes -1, so one range check rejects both kinds of
        // mistake.
        const int skin = ParseNumber<int>(word).value_or(-1);
        if (skin < 0 || skin >= SkinsPerHero)
            row.Fail("adSkins must be skin indices with spaces between them");
        hero.listIdSkinAds.push_back(skin);
    }

    hero.skeletonDataAsset = "heroes/" + hero.key;
    hero.objCharater = "Heroes/" + hero.key;
    // The key must have been read by now, since it names the file.
    Import(hero.characterStatsBaseData, hero.characterStatsBaseData.characterStatsInfos,
           "heroes/" + hero.key);
}

void ReadBoss(CsvRow& row, BossInfoConfig& boss) {
    std::string key;
    row.Read(key, boss.nameBoss);
    boss.skeletonDataAsset = "bosses/" + key;
    boss.bossIcon = "bosses/" + key + "/portrait";
    boss.zombieStatsBaseData = ReadEnemyStats(ZombieType::Boss, "bosses/" + key);
}

GameTables ReadTables() {
    GameTables tables;
    tables.characters.charConfig = ReadCast<CharacterNameType>("heroes", ReadHero);
    tables.bosses.listBossInfo = ReadCast<BossType>("bosses", ReadBoss);
    for (const auto& [type, name] : ZombieFiles) {
        tables.zombies.push_back(ReadEnemyStats(type, std::string("zombies/") + name));
    }
    Import(tables.levels, tables.levels.levelDataInfo, "levels");
    return tables;
}

}  // namespace

const GameTables& GameTables::Get() {
    // Built on the first call, even if several threads arrive at once. If reading throws, nothing
    // is kept and the next call tries again.
    static const GameTables tables = ReadTables();
    return tables;
}

const CharConfig* GameTables::Hero(int id) const {
    return id >= 0 && id < std::ssize(characters.charConfig) ? &characters.charConfig[id] : nullptr;
}

const ZombieStatsBaseData& GameTables::Zombie(ZombieType type) const {
    const auto found = std::ranges::find(zombies, type, &ZombieStatsBaseData::type);
    return found != zombies.end() ? *found : bosses.listBossInfo.front().zombieStatsBaseData;
}

}  // namespace ragtag
