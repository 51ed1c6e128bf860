/*
 * Puts together the entities for everything that can be picked up, and binds each builder to its
 * pool key. Coins, buffs and usable items share BuildPickup, which makes the trigger, the bobbing
 * picture and the shadow; thin wrappers then add a value text, a halo or a floor ring. The skin
 * pickup is built on its own, because it is noticed from a distance. The controllers are handed
 * their parts through public fields while the entity is built.
 */
#include "content/actors/Pickups.h"

#include "content/actors/ObjectParts.h"
#include "content/screens/kit/Style.h"
#include "game/combat/pickups/BuffPickups.h"
#include "game/combat/pickups/CoinIngameController.h"
#include "game/combat/pickups/ItemPickups.h"
#include "game/combat/pickups/SkinIngameItemController.h"
#include "game/framework/PoolingManager.h"
#include "game/ui/common/IdleMotion.h"

namespace ragtag {
namespace {

/// A pickup floats above its entity, which lies on the floor.
template <class Kind>
Kind& BuildPickup(Entity& root, ItemIngameType type, std::string_view sprite, float width) {
    // Leaves 0.1 between the floor and the lower edge: a coin 0.55 wide has its middle at 0.375
    // and spans 0.1 to 0.65.
    const Vec2 middle{0, 0.1f + width / 2};
    auto& pickup = root.Add<Kind>();
    root.Add<SortingGroup>();
    pickup.itemIngameType = type;
    // The trigger sits on the root, and AddSensor also moves the root to the squad's sensor layer.
    pickup.myCollider = AddSensor<BoxCollider>(root, Vec2{width, width}, middle);
    pickup.spriteRender = AddSprite(root, fmt::format("props/pickups/{}", sprite), middle);
    // Only the picture's child bobs, so the trigger and the shadow stay still. The word template
    // is needed because the type of spriteRender depends on Kind.
    pickup.spriteRender->GetEntity().template Add<IdleBob>(Vec2{0, 0.08f * width}, 1.3f);
    pickup.shadowFakeObj = AddFloorShadow(root, 0.9f * width).GetEntity();
    return pickup;
}

// The text starts empty, for the controller to fill in. It sits 0.35 above the picture's top edge,
// whatever the width.
void AddValueText(ItemIngameControllerBase& pickup, float width, Color color) {
    pickup.valueText = AddLabel(pickup.GetEntity(), "", {0, width + 0.45f}, 0.55f, color);
}

/// Behind the picture, so that what is rare catches the eye.
void AddHalo(SpriteRenderer& picture, Color color, float width = 2.2f) {
    // As a child of the picture, the halo bobs and scales with it; order -1 puts it behind within
    // the same layer.
    SpriteRenderer& halo =
        AddSprite(picture.GetEntity(), "props/common/glow", {}, SortingLayer::Character, -1);
    halo.size = Vec2{width, width};
    halo.blend = Blend::Additive;
    halo.color = color.WithAlpha(0.55f);
    halo.GetEntity().Add<IdlePulse>(0.15f, 1.3f);
}

void BuildDroppedCoin(Entity& root) {
    constexpr float width = 0.55f;
    AddValueText(BuildPickup<CoinIngameController>(root, ItemIngameType::Coin, "coin", width), width,
                 Palette::Gold);
    // Small, so that only a coin that really flies into a wall is lost in it.
    auto& body = *root.Get<BoxCollider>();
    // Replaces the square that BuildPickup made, so this must come after it. The box now spans 0.2
    // to 0.4 above the floor.
    body.SetSize({0.3f, 0.2f});
    body.SetOffset({0, 0.3f});
}

template <class Coin>
void BuildLaidCoin(Entity& root, ItemIngameType type, std::string_view sprite, float width) {
    auto& coin = BuildPickup<Coin>(root, type, sprite, width);
    AddValueText(coin, width, Palette::Gold);
    // The ring's radius is the coin's full width: a big coin of 1.15 gets a ring 2.3 wide and 1.38
    // high.
    coin.displayRangeObj = AddFloorRing(root, width, Palette::Gold.WithAlpha(0.7f)).GetEntity();
}

template <class Kind>
void BuildBuff(Entity& root, ItemIngameType type, std::string_view sprite, Color color) {
    AddHalo(*BuildPickup<Kind>(root, type, sprite, 1).spriteRender, color);
}

template <class Kind>
void BuildItem(Entity& root, ItemIngameType type, std::string_view sprite) {
    auto& item = BuildPickup<Kind>(root, type, sprite, 1.1f);
    AddValueText(item, 1.1f, Color::White());
    AddHalo(*item.spriteRender, Color::White());
}

}  // namespace

// The type both picks the controller and is stored in it. Any other type is logged and leaves the
// root without a controller.
void BuildItemPickup(Entity& root, ItemIngameType item) {
    switch (item) {
        case ItemIngameType::Heal:
            return BuildItem<HealIngameController>(root, item, "heal");
        case ItemIngameType::Shockware:
            return BuildItem<ShockwareIngameController>(root, item, "shockwave");
        case ItemIngameType::RocketRain:
            return BuildItem<RocketRainIngameController>(root, item, "rocket_rain");
        case ItemIngameType::BlackHole:
            return BuildItem<BlackHoleIngameController>(root, item, "black_hole");
        case ItemIngameType::FreezeArea:
            return BuildItem<FreezeAreaIngameController>(root, item, "freeze");
        case ItemIngameType::Shield:
            return BuildItem<ShieldIngameController>(root, item, "shield");
        default:
            Log::Error("{} is no usable item", EnumName(item));
    }
}

SkinIngameItemController& BuildSkinPickup(Entity& root) {
    constexpr float noticeRadius = 4;
    auto& pickup = root.Add<SkinIngameItemController>();
    root.Add<SortingGroup>().sortingOrder = 60;
    AddSensor<CircleCollider>(root, noticeRadius);
    AddFloorShadow(root, 1.1f);
    SpriteRenderer& icon = AddSprite(root, "props/pickups/skin", {0, 1.1f});
    icon.GetEntity().Add<IdleBob>(Vec2{0, 0.12f}, 1.5f);
    // The halo added below is a child of the icon and shrinks too: 3.6 becomes 2.88.
    icon.GetEntity().SetLocalScale(0.8f);
    AddHalo(icon, Palette::Gold, 3.6f);
    pickup.skinDisplaySpriteRender = icon;
    pickup.infoText = AddLabel(root, "", {0, 2.4f}, 0.6f, Palette::Gold);
    // Stays hidden until something switches it on.
    pickup.infoText->SetActive(false);
    return pickup;
}

void RegisterPickups() {
    using enum ItemIngameType;
    using Pool = NamePrefabPool;
    DefinePool(Pool::CoinIngame, 40, BuildDroppedCoin);
    DefinePool(Pool::BossCoinIngame, 0, BuildDroppedCoin);
    DefinePool(Pool::SmallCoin, 0, [](Entity& root) {
        BuildLaidCoin<SmallCoinIngameController>(root, SmallCoin, "small_coin", 0.8f);
    });
    DefinePool(Pool::BigCoin, 0, [](Entity& root) {
        BuildLaidCoin<BigCoinIngameController>(root, BigCoin, "big_coin", 1.15f);
    });
    DefinePool(Pool::BuffHealthItem, 2, [](Entity& root) {
        BuildBuff<BuffHealthItemController>(root, BuffHeal, "buff_heal", Palette::Green);
    });
    DefinePool(Pool::BuffSpeedItem, 2, [](Entity& root) {
        BuildBuff<BuffSpeedItemController>(root, BuffSpeed, "buff_speed", Palette::Cyan);
    });
    DefinePool(Pool::SkinItemIngame, 0, BuildSkinPickup);

    constexpr std::pair<Pool, ItemIngameType> items[] = {{Pool::HealIngame, Heal},
                                                         {Pool::ShockwareIngame, Shockware},
                                                         {Pool::RocketRainIngame, RocketRain},
                                                         {Pool::BlackHoleIngame, BlackHole},
                                                         {Pool::FreezeAreaIngame, FreezeArea},
                                                         {Pool::ShieldIngame, Shield}};
    // The type is captured by value, because the table is local and is gone once this function
    // returns.
    for (const auto& [pool, item] : items)
        DefinePool(pool, 0, [kind = item](Entity& root) { BuildItemPickup(root, kind); });
}

}  // namespace ragtag
