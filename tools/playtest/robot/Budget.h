/// What the robot spends its money on next. Both answers are hero ids.
#pragma once

#include <optional>

namespace ragtag {

class GameData;

/// The next hero of the roster, if the diamonds reach.
std::optional<int> AffordableRecruit(const GameData& data);
/// The hero with the cheapest upgrade, if the coins reach.
std::optional<int> AffordableUpgrade(const GameData& data);

}  // namespace ragtag
