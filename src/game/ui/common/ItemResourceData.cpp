/*
 * Reads the item table into a catalogue on first use and answers lookups by kind from it. Both
 * forms of `IconOf` end in a sprite from the icon folder, and the in-game kinds fall back on the
 * catalogue when they have no icon of their own here.
 */
#include "game/ui/common/ItemResourceData.h"

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "game/config/Csv.h"

namespace ragtag {
namespace {

constexpr std::string_view TableFile = "tables/items.csv";

const Sprite* IconNamed(const std::string& name) { return &GetSprite("ui/icons/" + name); }

ItemResourceData ReadCatalogue() {
    ItemResourceData catalogue;
    ForEachCsvRow(ReadAsset(TableFile), TableFile, [&](CsvRow& row) {
        // This reference holds only until the next row is added, which may move the entries.
        ItemResourceInfo& info = catalogue.listItemResource.emplace_back();
        std::string icon;
        row.Read(info.type, info.nameItem, icon, info.detail);
        info.icon = IconNamed(icon);
    });
    return catalogue;
}

}  // namespace

const ItemResourceData& ItemResourceData::Get() {
    // Read at the first call and shared afterwards, so pointers to its entries stay good.
    static const ItemResourceData catalogue = ReadCatalogue();
    return catalogue;
}

int ItemResourceData::GetIndexItemByType(ItemResourceType type) const {
    const ItemResourceInfo* info = GetInfoByType(type);
    // The entries lie side by side, so the distance from the first is the index: the third row
    // gives 2.
    return info ? static_cast<int>(info - listItemResource.data()) : -1;
}

const ItemResourceInfo* ItemResourceData::GetInfoByType(ItemResourceType type) const {
    // With duplicate rows the first one wins.
    const auto info = std::ranges::find(listItemResource, type, &ItemResourceInfo::type);
    return info == listItemResource.end() ? nullptr : &*info;
}

const Sprite* IconOf(ItemResourceType type) {
    const ItemResourceInfo* info = ItemResourceData::Get().GetInfoByType(type);
    return info ? info->icon : nullptr;
}

const Sprite* IconOf(ItemIngameType type) {
    switch (type) {
        case ItemIngameType::BuffHeal:
            return IconNamed("heart");
        case ItemIngameType::BuffSpeed:
            return IconNamed("speed");
        case ItemIngameType::SmallCoin:
            return IconNamed("coins");
        case ItemIngameType::BigCoin:
            return IconNamed("coin_bag");
        default:
            // The other kinds are in the catalogue under the same name.
            return IconOf(ParseEnum<ItemResourceType>(EnumName(type)).value_or(ItemResourceType::None));
    }
}

}  // namespace ragtag
