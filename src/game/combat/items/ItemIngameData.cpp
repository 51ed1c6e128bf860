/*
 * Builds the item list once, from the cool-down table and the resource catalogue, and looks kinds
 * up in it. The catalogue entry supplies the name and icon, the table the seconds.
 */
#include "game/combat/items/ItemIngameData.h"

#include <algorithm>

#include "game/ui/common/ItemResourceData.h"

namespace ragtag {
namespace {

/// The shield's is well over its own three seconds, so that a full stock does not make the squad immortal.
constexpr std::pair<ItemIngameType, float> CoolDowns[] = {
    {ItemIngameType::Shield, 8}, {ItemIngameType::RocketRain, 8}, {ItemIngameType::Shockware, 5},
    {ItemIngameType::Heal, 0},   {ItemIngameType::BlackHole, 0},  {ItemIngameType::FreezeArea, 0}};

ItemIngameData ListItems() {
    ItemIngameData data;
    for (const auto& [type, coolDown] : CoolDowns) {
        const ItemResourceInfo* entry = ItemResourceData::Get().GetInfoByType(ResourceTypeOf(type));
        data.listItemIngame.push_back({entry->nameItem, type, entry->icon, coolDown});
    }
    return data;
}

}  // namespace

const ItemIngameData& ItemIngameData::Get() {
    static const ItemIngameData data = ListItems();
    return data;
}

// `None` is not in the table, so looking it up gives null, which a button takes as empty.
const ItemIngameInfo* ItemIngameData::Find(ItemIngameType type) const {
    const auto found = std::ranges::find(listItemIngame, type, &ItemIngameInfo::type);
    return found == listItemIngame.end() ? nullptr : &*found;
}

// Matches by name and not by number, so the two enums may differ in order but must spell a shared
// kind alike.
ItemResourceType ResourceTypeOf(ItemIngameType type) {
    return ParseEnum<ItemResourceType>(EnumName(type)).value_or(ItemResourceType::None);
}

}  // namespace ragtag
