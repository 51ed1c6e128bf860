/*
 * Assembles the squad's helpers as small trees of entities. A builder adds a controller, hangs
 * models, sensors, sound and particles around it, and hands it references to the pieces it works
 * with, so that it need not search for them. `RegisterAllies` puts the teammate, the ship, the
 * crate and the laser beam into pools. The turret and the drone are built by direct call instead,
 * because their builders need a value from the caller besides the entity.
 */
#include "content/actors/Allies.h"

#include "content/actors/ActorExtras.h"
#include "content/actors/ObjectParts.h"
#include "content/levels/WaypointObject.h"
#include "content/screens/kit/Style.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/allies/AirDrop.h"
#include "game/combat/allies/DroneController.h"
#include "game/combat/allies/LaserDroneController.h"
#include "game/combat/allies/PlaneController.h"
#include "game/combat/allies/SpeechBubble.h"
#include "game/combat/allies/TeamateIngameController.h"
#include "game/combat/allies/TurretController.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/framework/PoolingManager.h"
#include "game/level/parts/SeeThrough.h"
#include "game/ui/common/IdleMotion.h"

namespace ragtag {
namespace {

void BuildTeammate(Entity& root) {
    auto& teammate = root.Add<TeamateIngameController>();
    root.Add<SortingGroup>();
    teammate.myCollider = AddSensor<BoxCollider>(root, Vec2{2.2f, 1.6f}, Vec2{0, 0.6f});
    teammate.wayPoints = AddWaypoint(root, WaypointKind::Teammate);

    Entity& cage = root.AddChild("Cage");
    AddSprite(cage, "props/cage/base", {}, SortingLayer::Decor);
    auto& bars = cage.Add<SkeletonModel>("props/cage");
    // Puts the bars in front of the captive, while the base of the cage lies on the decor layer
    // beneath.
    bars.sortingOrder = 2;
    teammate.characterSkeleton = root.AddChild("Hero").Add<SkeletonModel>("heroes/bot", "B0");
    teammate.characterSkeleton->zoom = CagedZoom;
    teammate.akHead = AddAkHead(*teammate.characterSkeleton);

    SpriteRenderer& bubble =
        AddSprite(root, "props/common/speech_bubble", {0, 3.65f}, SortingLayer::Effect, 1);
    bubble.GetEntity().Add<IdleBob>(Vec2{0, 0.06f}, 2.0f);
    teammate.helpText = AddLabel(bubble.GetEntity(), "", {0, 0.7f}, 0.46f, Palette::Ink);
    teammate.helpText->paint.outline = 0;

    // The cage and its call for help.
    const Rect cageArea = CageArea(bars);
    // The sprite's bounds are relative to the bubble, so its position, 3.65 up, is added to bring
    // them into the root's space. Widening the cage's area by two opposite corners then takes in
    // the whole rectangle. The bubble's own `InSight` further down leaves the position out, since
    // its area is relative to the bubble itself.
    const Rect call = ArtArea(bubble.sprite->bounds, bubble.GetEntity().LocalPosition());
    root.Add<InSight>(cageArea.Including(call.min).Including(call.max));
    bubble.GetEntity().Add<SpeechBubble>(bubble, cageArea.Size().x / 2);
    // Where it slides out of the cage's area, it still shows through a control that stands over it.
    bubble.GetEntity().Add<InSight>(ArtArea(bubble.sprite->bounds));
}

void BuildDropShip(Entity& root) {
    auto& ship = root.Add<PlaneController>();
    ship.mainSkeleton = root.Add<SkeletonModel>("props/plane");
    // Above the drones, whose models take order 8 on the same layer.
    ship.mainSkeleton->SetSorting(SortingLayer::Effect, 10);
    ship.characterAudioController = AddActorAudio(root);
}

void BuildSupplyCrate(Entity& root) {
    Entity& crate = root.AddChild("Crate");
    // The controller stands on a child that carries the model, both sensors, the waypoint and the
    // smoke. Moving this child moves them all, while the root stays where it was placed.
    auto& drop = crate.Add<AirDrop>();
    drop.flyPos = {0, 12};
    drop.brokenPos = {0, -0.4f};
    drop.standingPos = {0, -0.6f};
    drop.mainSkeleton = crate.AddChild("Model").Add<SkeletonModel>("props/airdrop");
    drop.unboxCollider2D = AddSensor<BoxCollider>(crate, Vec2{1.8f, 1.4f}, Vec2{0, 0.6f});
    drop.waypoint = AddWaypoint(crate, WaypointKind::Airdrop);
    // On the model, which is hidden once the crate is opened: the box that stands on the floor.
    drop.mainSkeleton->GetEntity().Add<InSight>(ArtArea(GetSprite("props/airdrop/crate").bounds));

    // The round sensor gets an entity of its own, whose `AirDropCollider` leads back to the drop.
    // The box sensor sits on the crate itself, so the two can be told apart and switched
    // separately.
    Entity& hanging = crate.AddChild("Hanging");
    hanging.Add<AirDropCollider>().airDrop = drop;
    drop.flyingCollider2D = AddSensor<CircleCollider>(hanging, 1.0f);

    // At 8 puffs a second, each living 1.6 to 2.2 seconds, about 13 to 18 are in the air at once.
    // They grow as they fade, so the column thins out towards its end.
    constexpr Color flare = Color::Hex(0xff6a5a);
    drop.smokeFX =
        crate.AddChild("Smoke", {0, 1.55f})
            .Add<ParticleSystem>(ParticleConfig{
                .sprites = {"fx/bits/puff0", "fx/bits/puff1"},
                .loop = true,
                .rate = 8,
                .direction = 82,
                .spread = 24,
                .life = {1.6f, 2.2f},
                .speed = {1.6f, 2.2f},
                .size = {1.1f, 1.6f},
                .rotation = {0, 360},
                .spin = {-40, 40},
                .sizeOverLife = {0.3f, 0.9f, 1.3f},
                .colorOverLife = {flare.WithAlpha(0.85f), flare.WithAlpha(0.5f), flare.WithAlpha(0)}});
}

}  // namespace

void BuildTurret(Entity& root, TypeTurret type) {
    constexpr float wakeRadius = 1.8f;
    // Indexed by the value of `TypeTurret`, so the order must match the enum: 0 is "normal", 1
    // "slow" and 2 "flame". A new type without a skin makes `at` throw while the turret is being
    // built.
    constexpr std::array skins{"normal", "slow", "flame"};
    auto& turret = root.Add<TurretController>();
    turret.typeTurret = type;
    // A flattened shape, 3.6 wide and 2.16 high, to suit a circle on the floor seen at an angle.
    // It shares `wakeRadius` with the ring, so what is drawn and what is sensed change together.
    turret.circleTriggerCollider = AddSensor<CapsuleCollider>(root, Vec2{2, 1.2f} * wakeRadius);
    turret.displayRangeObj = AddFloorRing(root, wakeRadius, Palette::Cyan).GetEntity();
    turret.displayRangeObj->Add<IdlePulse>(0.04f, 1.4f);
    turret.followTargetTrans = root.AddChild("Aim", {4, 1});
    turret.posSpawnBullet = root.AddChild("Muzzle");
    turret.characterAudioControl = AddActorAudio(root);

    auto& model = root.Add<SkeletonModel>("props/turret", skins.at(static_cast<size_t>(type)));
    // From here on the muzzle keeps to the bone, so shots leave from the barrel however the model
    // is posed.
    model.Follow("muzzle", *turret.posSpawnBullet);
    turret.characterAnimationController = root.Add<CharacterAnimationController>();
    turret.characterAnimationController->characterSkeleton = model;
}

void BuildDrone(Entity& root, int zombieHealth) {
    constexpr Vec2 altitude = DroneController::Hover;
    Entity& body = root.AddChild("Drone", altitude);
    body.layer = Layers::Ghost;
    auto& drone = body.Add<DroneController>();
    // Kinematic, so that collisions and gravity do not push it off its course.
    drone.myBody = body.Add<RigidBody>(BodyType::Kinematic);
    // Alone it fells about one of the room's zombies a second, and two touches of a laser fell one.
    drone.SetDame(std::max(drone.dame, zombieHealth / 10));
    // Half the health rounded up, so that two touches suffice: 45 health gives 23, and 2 × 23 =
    // 46. The ordinary shot above takes a tenth rounded down, here 4. Both are lower limits on the
    // controller's own values, which stay in force where zombies are weak.
    drone.dameLaserBeam = std::max(drone.dameLaserBeam, (zombieHealth + 1) / 2);
    drone.rotateTrans = body;
    drone.posSpawnBullet = body.AddChild("Muzzle", {0, -0.5f});
    drone.characterAudioControl = AddActorAudio(body);
    // The shadow is a child of the raised body, so it is shifted back down by the same altitude to
    // lie on the floor.
    AddFloorShadow(body, 1.2f, -altitude).color.a = 0.6f;

    auto& model = body.Add<SkeletonModel>("props/drone");
    model.SetSorting(SortingLayer::Effect, 8);
    model.reportsVisibility = true;
    model.Play("idle", {.loop = true});
    // Waits until it is started. In local space the glow stays at the muzzle while the drone flies
    // on.
    drone.laserBeamStartVFX = body.AddChild("Charge", {0, -0.4f})
                                  .Add<ParticleSystem>(ParticleConfig{
                                      .sprites = {"fx/bits/glow"},
                                      .blend = Blend::Additive,
                                      .order = 9,
                                      .playOnEnable = false,
                                      .loop = true,
                                      .rate = 18,
                                      .localSpace = true,
                                      .life = 0.2f,
                                      .size = {0.9f, 1.4f},
                                      .colorOverLife = {Palette::Green, Palette::Green.WithAlpha(0)}});
}

void RegisterAllies() {
    DefinePool(NamePrefabPool::TeamateIngame, 0, BuildTeammate);
    DefinePool(NamePrefabPool::Plane, 0, BuildDropShip);
    DefinePool(NamePrefabPool::Airdrop, 0, BuildSupplyCrate);
    // The beam's entity starts with nothing but its controller.
    DefinePool(NamePrefabPool::LaserBeamDrone, 0, [](Entity& root) { root.Add<LaserDroneController>(); });
}

}  // namespace ragtag
