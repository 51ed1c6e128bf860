/*
 * Gathers what a player could notice at one moment into a `Sight`, and where the squad stands into
 * a `Formation`. `Look` has helpers fill in the enemies, the floor, the pointers and the gauges,
 * and leaves out zombies and things on the floor that `IsVisible` rejects. A `Sight` holds plain
 * values and no pointers, so the pilot can act on it some looks later, when a zombie in it may be
 * gone. `FeelFormation` stands apart because the pilot uses its result without that delay.
 */
#include "playtest/robot/Sight.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/WalkerShape.h"
#include "game/combat/enemies/DebuffHeathItemController.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/items/UseItemIngameSlotController.h"
#include "game/combat/pickups/BuffPickups.h"
#include "game/combat/pickups/CoinPickups.h"
#include "game/combat/props/Bomb.h"
#include "game/combat/props/BreakableBox.h"
#include "game/combat/props/ChestInGame.h"
#include "game/combat/props/ItemAdsIngameController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/Layers.h"
#include "game/framework/Nearest.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/missions/MissionInLevelController.h"
#include "game/level/parts/DarkModeControl.h"
#include "game/level/parts/Waypoint.h"
#include "game/level/room/RoomController.h"

namespace ragtag {
namespace {

/// Beyond this the darkness of a dark level hides nearly everything.
constexpr float LightRadius = 6.8f;
/// Anyone farther from the leader is a straggler.
constexpr float PackRadius = 4;
/// The middle moves with whoever is running, so it wanders this far among the members.
constexpr float NearTheMiddle = 2.5f;

// It tests a single point, so a thing whose position lies just off screen is not seen. In the dark
// the light is centred on the middle of the squad, not on the leader.
bool IsVisible(Vec2 position) {
    const Vec2 light = ZombieModeManager::Instance().PosCentralCharacter();
    return Camera::Main()->ViewRect().Contains(position) &&
           (!DarkModeControl::Instance().IsInDark() || Distance(position, light) <= LightRadius);
}

void SeeEnemies(Sight& sight) {
    for (const auto& enemy : PhaseManager::Instance().CurrentRoom().LivingEnemies()) {
        if (!IsVisible(enemy->Position())) continue;
        // A zombie that is spawning or cannot move is given no velocity, whatever its agent says.
        // One that attacks while it can move does not count as winding up.
        const bool walks = !enemy->IsSpawning() && enemy->agent->CanMove();
        sight.enemies.push_back({.type = enemy->GetZombieType(),
                                 .position = enemy->Position(),
                                 .velocity = walks ? enemy->agent->Velocity() : Vec2{},
                                 .isWindingUp = !walks && enemy->IsAttacking(),
                                 .facesLeft = enemy->mainSkeleton->GetEntity().LocalScale().x < 0});
    }
}

// The first match decides the kind, and nothing means that the thing is not worth walking to.
std::optional<Lure::Kind> KindOf(const Collider& thing) {
    using enum Lure::Kind;
    if (thing.Get<CoinPickup>()) return Coin;
    if (thing.Get<BuffHealthItemController>()) return Health;
    if (const auto* chest = thing.Get<ItemAdsIngameController>())
        return chest->iconAds->IsActiveSelf() ? AdPrize : Prize;
    if (thing.Get<ItemIngameControllerBase>() || thing.Get<ChestInGame>() || thing.Get<ItemBoom>())
        return Prize;
    // With `boomCollect` at 0 a `TargetBoom` is no lure.
    if (thing.Get<TargetBoom>() && ZombieModeManager::Instance().boomCollect > 0) return Prize;
    return std::nullopt;
}

void SeeFloor(Sight& sight) {
    const Rect view = Camera::Main()->ViewRect();
    std::vector<Collider*> things;
    // The circle goes through the corners of the view: one of 16 by 12 has a diagonal of 20 and so
    // a radius of 10. It also reaches past the edges, which is why each thing is tested again
    // below.
    Physics::OverlapCircle(view.Centre(), view.Size().Length() / 2,
                           MaskOf(Layers::SquadSensor, Layers::Character), things);
    for (const Collider* thing : things) {
        if (!IsVisible(thing->Position())) continue;
        // These three tests do not exclude each other, so one thing can be entered in several
        // lists.
        if (thing->Get<DebuffHeathItemController>()) sight.puddles.push_back(thing->Position());
        if (thing->Get<BreakableBox>()) sight.boxes.push_back(thing->Position());
        if (const auto kind = KindOf(*thing)) sight.lures.push_back({*kind, thing->Position()});
    }
}

Lure LureOf(const Waypoint& pointer) {
    using enum Lure::Kind;
    switch (pointer.kind) {
        case WaypointKind::Gate:
            return {Gate, pointer.Position()};
        case WaypointKind::Teammate:
            return {Teammate, pointer.Position()};
        case WaypointKind::Airdrop:
            return {Crate, pointer.Position()};
        case WaypointKind::Zombies:
            return {Zombies, pointer.Position()};
        case WaypointKind::Mission:
            break;
    }
    // A mission's pointer must have the controller among its parents, since the result is used
    // without a test.
    const auto& mission = *pointer.GetEntity().GetInParents<MissionInLevelController>();
    // The goal is taken from the mission's trigger and not from the pointer: its centre, moved
    // down by `WalkerSize.y`.
    return {Mission, mission.colliderTriggerCharacter->Bounds().Centre() - WalkerSize.y * Vec2{0, 1}};
}

void SeeGauges(Sight& sight) {
    const auto& squad = ZombieModeManager::Instance().listPlayerAlive;
    // The default of 1 has to go before shares are added up, while `lowestHealth` needs its 1 to
    // start from. Shares of 1, 0.5 and 0 give a mean of 0.5 and a lowest of 0; with nobody alive
    // they stay 0 and 1.
    sight.health = 0;
    for (const auto& member : squad) {
        const float share =
            static_cast<float>(member->CurrentHealth()) / static_cast<float>(member->MaxHealth());
        sight.health += share / static_cast<float>(squad.size());
        sight.lowestHealth = std::min(sight.lowestHealth, share);
    }
    for (size_t i = 0; i < sight.items.size(); ++i) {
        const auto& button = GamePlayUI::Instance().listUseItemIngameSlot[i];
        // A button that cannot be used now reads as `None`, which the pilot never calls for.
        sight.items[i] = button->IsAvailable() ? button->ItemType() : ItemIngameType::None;
    }
}

}  // namespace

Sight Look() {
    Sight sight;
    SeeEnemies(sight);
    SeeFloor(sight);
    // Pointers skip `IsVisible`, since they may lead to places off screen.
    Scene::ForEach<Waypoint>([&](const Waypoint& pointer) { sight.lures.push_back(LureOf(pointer)); });
    SeeGauges(sight);
    return sight;
}

std::optional<Formation> FeelFormation(const CharacterZombieBase* watched) {
    const auto& level = ZombieModeManager::Instance();
    const Vec2 middle = level.PosCentralCharacter();
    // Only compared until it is found among the living, since it may be gone.
    const auto kept = std::ranges::find(level.listPlayerAlive, watched, &Ref<CharacterZombieBase>::Get);
    // The order of the tests matters: `watched` may be used only once it is found among the
    // living. At 2.4 from the middle it is kept even if somebody else is nearer; at 2.6 the
    // nearest takes over.
    const CharacterZombieBase* leader = watched && kept != level.listPlayerAlive.end() &&
                                                Distance(watched->Position(), middle) <= NearTheMiddle
                                            ? watched
                                            : Nearest(level.listPlayerAlive, middle);
    if (!leader) return std::nullopt;
    Formation formation{leader, leader->Position(), {}};
    for (const auto& member : level.listPlayerAlive) {
        const Vec2 offset = member->Position() - formation.leader;
        // Offsets count from the leader: members at (1, 0) and (-2, 1) give a box from (-2, 0) to
        // (1, 1). One at (5, 0) is beyond `PackRadius` and does not stretch it.
        if (offset.Length() <= PackRadius) formation.extent = formation.extent.Including(offset);
    }
    return formation;
}

}  // namespace ragtag
