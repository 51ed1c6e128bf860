#include "playtest/robot/Budget.h"

#include "game/config/GameConfiguration.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

std::int64_t UpgradePrice(const CharacterData& hero) {
    return GameConfiguration::GetCoinUpgradeChar(hero.id, hero.level);
}

CharacterData CheapestToUpgrade(const GameData& data) {
    return std::ranges::min(data.ListCharacterData(), {}, UpgradePrice);
}

}  // namespace

std::optional<int> AffordableRecruit(const GameData& data) {
    const int id = data.NextIdCharacterCanUnlock();
    if (id < 0 || GameConfiguration::GetDiamondUnlockChar(id) > data.Diamond()) return std::nullopt;
    return id;
}

std::optional<int> AffordableUpgrade(const GameData& data) {
    // A card offers an ad in place of an upgrade that would take the very last coin.
    if (CheapestUpgradePrice(data) >= data.Coin()) return std::nullopt;
    return CheapestToUpgrade(data).id;
}

std::int64_t CheapestUpgradePrice(const GameData& data) { return UpgradePrice(CheapestToUpgrade(data)); }

}  // namespace ragtag
