/*
 * Fills entities with the components, child entities and pictures of boxes, chests, bombs and
 * other placed things. The entity passed in is the middle of a cell and carries the colliders,
 * while the pictures mostly hang lower, towards the foot of the cell. `BuildPlacedThing` picks a
 * builder by the kind read from the level file, and `RegisterLevelObjects` hands `BuildChest` to a
 * pool, so that chests can also appear during play.
 */
#include "content/levels/LevelObjects.h"

#include "content/actors/ActorExtras.h"
#include "content/actors/Allies.h"
#include "content/actors/ObjectParts.h"
#include "content/actors/Pickups.h"
#include "content/screens/kit/Style.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/pickups/SkinIngameItemController.h"
#include "game/combat/props/Bomb.h"
#include "game/combat/props/CanvasItemController.h"
#include "game/combat/props/ChestInGame.h"
#include "game/combat/props/DynamiteBoxController.h"
#include "game/combat/props/ItemAdsIngameController.h"
#include "game/combat/props/WoodBoxBuffController.h"
#include "game/framework/PoolingManager.h"
#include "game/ui/common/IdleMotion.h"

namespace ragtag {
namespace {

/// From the middle of a cell to the foot of what stands in it.
constexpr Vec2 ToBase{0, -0.7f};
// Smaller than a cell, which is 2 wide, so a centred box leaves 0.25 free on each side.
constexpr Vec2 BoxSize{1.5f, 1.5f};

// Shared by both kinds of box. The box component must already sit on its entity, because the root
// is found through it. There are two colliders, a trigger and a solid block of the same width.
void BuildBox(BreakableBox& box, std::string_view tag, std::string_view sprite) {
    Entity& root = box.GetEntity();
    root.tag = tag;
    root.layer = Layers::Character;
    box.myCollider = root.Add<BoxCollider>(BoxSize).AsTrigger();
    box.myCollider2 = AddCellBlock(root, BoxSize.x);

    SpriteRenderer& picture = AddSprite(root, sprite, ToBase);
    picture.reportsVisibility = true;
    box.boxAnimation = picture.GetEntity();
    // Has to be set before the next lines, which fill the bar and list its entity through this
    // pointer.
    box.canvasItemControl = root.AddChild("Bar", {0, 1.35f}).Add<CanvasItemController>();
    BuildHealthBar(*box.canvasItemControl);
    box.listObjShow = {box.boxAnimation, box.canvasItemControl->GetEntity()};
}

BoxCollider& AddChestSensor(Entity& root) { return AddSensor<BoxCollider>(root, Vec2{1.8f, 1.2f}); }

// Serves both chest kinds. The parser sets no item or amount for a skin chest, so those two fields
// then hold the defaults of `PlacedThing`, and the item type is what tells the kinds apart.
void BuildAdChest(Entity& root, const PlacedThing& thing) {
    auto& chest = root.Add<ItemAdsIngameController>();
    chest.itemType =
        thing.kind == PlacedThing::Kind::SkinChest ? ItemAdsInGameType::Skin : ItemAdsInGameType::Item;
    chest.itemResourceType = thing.chestItem;
    chest.value = thing.amount;
    chest.myCollider = AddChestSensor(root);
    Entity& model = root.AddChild("Model", ToBase);
    model.Add<SortingGroup>();
    chest.mainSkeleton = model.Add<SkeletonModel>("props/ad_chest", "skin_random");
    chest.iconAds =
        AddSprite(model, "props/common/ad_badge", {0.8f, 1.3f}, SortingLayer::Character, 1).GetEntity();
    chest.iconAds->Add<IdlePulse>(0.08f, 1.0f);
    chest.iconAds->SetActive(false);
}

// The hero and skin come from the `put` line, where the parser has already held the skin to 1 to
// 3.
void BuildPlacedSkin(Entity& root, const PlacedThing& thing) {
    SkinIngameItemController& pickup = BuildSkinPickup(root);
    pickup.SetId(thing.heroId, thing.skinId, thing.isFreeSkin);
    pickup.SetTutorial(thing.isTutorial);
}

}  // namespace

void BuildWoodBox(Entity& root) {
    BuildBox(root.Add<WoodBoxBuffController>(), Tags::WoodBoxBuff, "props/obstacles/wood_box");
}

void BuildDynamiteBox(Entity& root, int zombieHealth) {
    auto& box = root.Add<DynamiteBoxController>();
    // No sturdier than its own blast, so that a row of them goes off in a chain.
    box.maxHealth = box.currentHealth = box.dame;
    // Must come after the health is set. With a `dame` of 50 and zombies of 120 health, the box
    // keeps 50 health and deals 120; the other way round it would have 120 health as well. Against
    // zombies of 30 health the 50 stays.
    box.dame = std::max<std::int64_t>(box.dame, zombieHealth);
    BuildBox(box, Tags::DynamiteBox, "props/obstacles/dynamite_box");
}

// Takes nothing but the entity, which lets it serve as the builder of a pool.
void BuildChest(Entity& root) {
    AddChestSensor(root);
    root.Add<ChestInGame>().mainSkeleton = root.AddChild("Model", ToBase).Add<SkeletonModel>("props/chest");
}

void BuildBomb(Entity& root) {
    root.Add<ItemBoom>();
    AddSensor<CircleCollider>(root, 0.8f);
    Entity& base = root.AddChild("Base", ToBase / 2);
    AddFloorRing(base, 1.1f, Palette::Red);
    AddSprite(base, "props/obstacles/bomb").GetEntity().Add<IdlePulse>(0.05f, 0.9f);
}

// The bomb's picture starts at an opacity of 0.35, and the countdown label starts empty and
// switched off. The callback is moved into the component, which keeps it until it is needed.
void BuildBombTarget(Entity& root, Callback<> onExploded) {
    auto& target = root.Add<TargetBoom>();
    target.compeledBoom = std::move(onExploded);
    AddSensor<BoxCollider>(root, Vec2{1.8f, 1});
    AddSprite(root, "props/obstacles/bomb_target", {}, SortingLayer::Decor);
    target.imgBoom = AddSprite(root, "props/obstacles/bomb", {0, -0.1f});
    target.imgBoom->color.a = 0.35f;
    target.txt_CountDown = AddLabel(root, "", {0, 2.3f}, 1.3f, Palette::Gold);
    target.txt_CountDown->SetActive(false);
}

// The cases name every kind and there is no default, so a new kind needs its own case or it builds
// nothing. Only the turret goes on a child entity; the others fill the root itself. The zombies'
// health matters to the drone alone.
void BuildPlacedThing(Entity& root, const PlacedThing& thing, int zombieHealth) {
    switch (thing.kind) {
        case PlacedThing::Kind::Turret:
            return BuildTurret(root.AddChild("Turret", ToBase / 2), thing.turretType);
        case PlacedThing::Kind::Drone:
            return BuildDrone(root, zombieHealth);
        case PlacedThing::Kind::AdChest:
        case PlacedThing::Kind::SkinChest:
            return BuildAdChest(root, thing);
        case PlacedThing::Kind::ItemPickup:
            return BuildItemPickup(root, thing.pickupItem);
        case PlacedThing::Kind::SkinPickup:
            return BuildPlacedSkin(root, thing);
    }
}

void RegisterLevelObjects() {
    RegisterPickups();
    RegisterAllies();
    DefinePool(NamePrefabPool::ChestInGame, 0, BuildChest);
}

}  // namespace ragtag
