/// The list of usable items: what each is called, how it looks and how long its button cools down.
#pragma once

#include <string>
#include <vector>

#include "game/config/GameTypes.h"

namespace ragtag {

struct Sprite;

struct ItemIngameInfo {
    std::string nameItem;
    ItemIngameType type = ItemIngameType::None;
    const Sprite* icon = nullptr;
    /// Seconds.
    float timeCountdownUse = 0;
};

struct ItemIngameData {
    /// Lasts as long as the process, so pointers into it never dangle.
    static const ItemIngameData& Get();

    std::vector<ItemIngameInfo> listItemIngame;

    /// Null for a kind that is not a usable item.
    const ItemIngameInfo* Find(ItemIngameType type) const;
};

/// The catalogue's kind of the same name; `None` when it has none.
ItemResourceType ResourceTypeOf(ItemIngameType type);

}  // namespace ragtag
