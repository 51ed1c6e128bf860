/// An amount of coins, diamonds or one usable item, and handing it to the player.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class Component;
class OwedReward;

struct Prize {
    /// How many coins or diamonds fly to the counter.
    static constexpr int FlyingIcons = 10;

    ItemResourceType type = ItemResourceType::None;
    std::int64_t amount = 0;

    bool IsCurrency() const { return type == ItemResourceType::Coin || type == ItemResourceType::Diamond; }
    Prize Times(int multiplier) const { return {type, amount * multiplier}; }
    /// Coins and diamonds fly in, and an item joins the stock. Any other kind grants nothing.
    void Grant(Component& sender) const;
    /// The first half of Grant, for a prize that is won before it is shown: it is in the saved game from now
    /// on. Coins and diamonds are booked with the fly-in, or added to `booked`; an item joins the stock.
    Ref<OwedReward> Book(Ref<OwedReward> booked = {}) const;
    /// The second half: what was booked flies in, or the new stock of an item is announced.
    void Show(Component& sender, Ref<OwedReward> booked) const;
    /// The toast "You got 2 Shields", for the name "Shields".
    void Toast(std::string_view name) const;
};

}  // namespace ragtag
