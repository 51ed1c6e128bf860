#include "playtest/robot/Budget.h"

#include "game/config/GameConfiguration.h"
#include "game/savegame/GameData.h"

namespace ragtag {

std::optional<int> AffordableRecruit(const GameData& data) {
    const int id = data.NextIdCharacterCanUnlock();
    if (id < 0 || GameConfiguration::GetDiamondUnlockChar(id) > data.Diamond()) return std::nullopt;
    return id;
}

std::optional<int> AffordableUpgrade(const GameData& data) {
    const auto price = [](const CharacterData& hero) {
        return GameConfiguration::GetCoinUpgradeChar(hero.id, hero.level);
    };
    const CharacterData cheapest = std::ranges::min(data.ListCharacterData(), {}, price);
    // A card offers an ad in place of an upgrade that would take the very last coin.
    if (price(cheapest) >= data.Coin()) return std::nullopt;
    return cheapest.id;
}

}  // namespace ragtag
