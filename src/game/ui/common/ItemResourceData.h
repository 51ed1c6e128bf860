/// The catalogue of rewards and resources: a name, an icon and a description for each kind.
#pragma once

#include <string>
#include <vector>

#include "game/config/GameTypes.h"

namespace ragtag {

struct Sprite;

struct ItemResourceInfo {
    std::string nameItem;
    ItemResourceType type = ItemResourceType::None;
    const Sprite* icon = nullptr;
    std::string detail;
};

struct ItemResourceData {
    /// From `tables/items.csv`, which has every kind but `None`.
    static const ItemResourceData& Get();

    std::vector<ItemResourceInfo> listItemResource;

    /// -1 when the kind has no entry.
    int GetIndexItemByType(ItemResourceType type) const;
    /// Null when the kind has no entry.
    const ItemResourceInfo* GetInfoByType(ItemResourceType type) const;
};

/// The catalogue's icon; null for `None`.
const Sprite* IconOf(ItemResourceType type);
const Sprite* IconOf(ItemIngameType type);

}  // namespace ragtag
