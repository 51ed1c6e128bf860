/// What the robot spends its money on next.
#pragma once

#include <cstdint>
#include <optional>

namespace ragtag {

class GameData;

/// The id of the next hero of the roster, if the diamonds reach.
std::optional<int> AffordableRecruit(const GameData& data);
/// The id of the hero with the cheapest upgrade, if the coins reach.
std::optional<int> AffordableUpgrade(const GameData& data);
std::int64_t CheapestUpgradePrice(const GameData& data);

}  // namespace ragtag
