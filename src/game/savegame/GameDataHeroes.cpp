/// GameData: which heroes the player has, and what the squad costs and deals.
#include "engine/core/Random.h"
#include "game/config/GameConfiguration.h"
#include "game/config/GameTables.h"
#include "game/savegame/GameData.h"
#include "game/savegame/ListSearch.h"

namespace ragtag {

bool GameData::IsCharacterAvailable(int id) const { return Contains(Data.ListCharacterAvailableID, id); }

bool GameData::IsCharacterUnlocked(int id) const { return GetCharacterData(id) != nullptr; }

const CharacterData* GameData::GetCharacterData(int id) const {
    return FindBy(Data.listCharacterData, &CharacterData::id, id);
}

// An id that is already listed causes no write.
void GameData::SetCharacterAvailable(int id) {
    if (AddIfAbsent(Data.ListCharacterAvailableID, id)) Save();
}

// The last check keeps one entry per hero, which the lookups by id and the sums over the squad
// rely on. The first keeps out heroes without a config entry, which TotalDameOfAllCharacter reads
// without a null check. The new entry takes its level and skin from the defaults of CharacterData.
void GameData::UnlockCharacter(int id) {
    if (!GetConfigCharaterById(id) || !IsCharacterAvailable(id) || IsCharacterUnlocked(id)) return;
    Data.listCharacterData.push_back({.id = id});
    Save();
}

// Skins in the passed value are ignored, so a copy taken before a skin was unlocked cannot undo
// that.
void GameData::SetCharacterData(const CharacterData& value) {
    if (auto* hero = FindBy(Data.listCharacterData, &CharacterData::id, value.id))
        Store(hero->level, value.level);
}

bool GameData::AllCharacterUnlocked() const { return IdCharacterUnlockLess() < 0; }

std::vector<int> GameData::ListIDCharacterNotUnlock() const {
    std::vector<int> ids;
    for (const int id : GameConfiguration::listIDCharacter) {
        if (!IsCharacterUnlocked(id)) ids.push_back(id);
    }
    return ids;
}

int GameData::NextIdCharacterCanUnlock() const {
    for (const int id : ListIDCharacterNotUnlock()) {
        if (IsCharacterAvailable(id)) return id;
    }
    return -1;
}

int GameData::IdCharacterUnlockLess() const {
    const std::vector<int> ids = ListIDCharacterNotUnlock();
    return ids.empty() ? -1 : ids.front();
}

// A hero at roster index 2 asks about the one at index 1; index 0 has nobody to ask about.
bool GameData::PreviousCharacterUnlocked(int id) const {
    const int index = GameConfiguration::RosterIndexOf(id);
    return index <= 0 || IsCharacterUnlocked(GameConfiguration::listIDCharacter[index - 1]);
}

// Goes through the config table, not the roster. With heroes 2, 5 and 7 not owned and 5 already
// shown, the pick is 2 or 7; once all three were shown, the record is cleared and any of the three
// may come. The pick itself records nothing: that is left to SetCharacterTry.
int GameData::GetIDCharacterCanTry() {
    std::vector<int> notOwned, notOffered;
    for (const CharConfig& hero : GameTables::Get().characters.charConfig) {
        if (IsCharacterUnlocked(hero.id)) continue;
        notOwned.push_back(hero.id);
        if (!Contains(Data.ListCharacterTryShowed, hero.id)) notOffered.push_back(hero.id);
    }
    if (notOwned.empty()) return -1;
    // Cleared in memory without a Save. Were this lost, the next call would find every hero shown
    // again and clear the list the same way.
    if (notOffered.empty()) Data.ListCharacterTryShowed.clear();
    return Random::Game().Pick(notOffered.empty() ? notOwned : notOffered);
}

void GameData::SetCharacterTry(int id) {
    if (AddIfAbsent(Data.ListCharacterTryShowed, id)) Save();
}

std::int64_t GameData::TotalCoinUpgradeCharacterCurrent() const {
    std::int64_t total = 0;
    for (const CharacterData& hero : Data.listCharacterData)
        total += GameConfiguration::GetCoinUpgradeChar(hero.id, hero.level);
    return total;
}

// The extra one also keeps the divisor above zero when no hero is owned. Two heroes whose upgrades
// cost 900 together give 300, and a fraction is dropped.
std::int64_t GameData::AverageCoinUpgradeCharacter() const {
    return TotalCoinUpgradeCharacterCurrent() / (NumberCharaterUnlock() + 1);
}

std::int64_t GameData::HighestCoinUpgradeCharacterCurrent() const {
    std::int64_t highest = 0;
    for (const CharacterData& hero : Data.listCharacterData) {
        highest = std::max(highest, GameConfiguration::GetCoinUpgradeChar(hero.id, hero.level));
    }
    return highest;
}

// Each hero counts with the damage and coefficient of its first stats row, raised by the formula
// to the hero's own level.
std::int64_t GameData::TotalDameOfAllCharacter() const {
    std::int64_t total = 0;
    for (const CharacterData& hero : Data.listCharacterData) {
        const CharacterStatsInfo& row = GetConfigCharaterById(hero.id)->FirstRow();
        total += GameConfiguration::CharacterStatsUpgradeFormula(row.damage, row.upgradeDamageCoefficient,
                                                                 hero.level);
    }
    return total;
}

}  // namespace ragtag
