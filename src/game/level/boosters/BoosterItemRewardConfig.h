/// The prizes of the booster machine, and what winning one does.
#pragma once

#include <cstdint>
#include <vector>

#include "game/config/GameTypes.h"

namespace ragtag {

/// A row of a prize table. Its id is its position, and both tables list the same kinds in the same order.
struct BoosterItemRewardConfig {
    ItemResourceType itemResourceType = ItemResourceType::None;
    /// The amounts to draw from; none for a prize without an amount.
    std::vector<std::int64_t> valueReward{};
    bool canAddToSlotMachine = true;

    /// A copy for one opening of the machine: it has one amount at most, and is not on offer when it is a
    /// booster that the squad has already.
    BoosterItemRewardConfig Drawn() const;
    /// Reports the prize, gives it and tells the player.
    void Grant(bool isFree) const;
};

}  // namespace ragtag
