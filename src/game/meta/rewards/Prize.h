/// An amount of coins, diamonds or one usable item, and handing it to the player.
#pragma once

#include <cstdint>
#include <string>

#include "game/config/GameTypes.h"

namespace ragtag {

class Component;

struct Prize {
    /// How many coins or diamonds fly to the counter.
    static constexpr int FlyingIcons = 10;

    ItemResourceType type = ItemResourceType::None;
    std::int64_t amount = 0;

    bool IsCurrency() const { return type == ItemResourceType::Coin || type == ItemResourceType::Diamond; }
    Prize Times(int multiplier) const { return {type, amount * multiplier}; }
    /// Coins and diamonds fly in, and an item joins the stock. Any other kind grants nothing.
    void Grant(Component& sender) const;
    /// The toast "You got 2 Shields", for the name "Shields".
    void Toast(std::string_view name) const;
};

}  // namespace ragtag
