/*
 * Registers a prefab for each hero, under the name that the character table gives it. The builder
 * adds the weapon's controller, fills in its data from the table, then attaches looks, physics and
 * sound. `SetupReference` runs once all these are in place, and the weapon's own `finish` function
 * comes last, since it works on the main skeleton. The projectiles, gun effects and beams are
 * registered along with the heroes.
 */
#include "content/actors/Heroes.h"

#include "content/actors/ActorExtras.h"
#include "content/actors/ObjectParts.h"
#include "content/weapons/Weapons.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefabs.h"
#include "game/combat/WalkerShape.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterSkinPath.h"
#include "game/combat/presentation/WoundTint.h"
#include "game/combat/weapons/PlayerZombieFlamethrowerController.h"
#include "game/combat/weapons/PlayerZombieWitchController.h"
#include "game/combat/weapons/ProjectileWeapons.h"
#include "game/config/GameTables.h"
#include "game/framework/Layers.h"
#include "game/level/parts/SeeThrough.h"

namespace ragtag {
namespace {

constexpr float ShadowWidth = 1.5f;
constexpr float HeadBarHeight = 2.75f;
constexpr float ElbowRadius = 0.8f;
// Gives the aim a point to the right from the start; the witch's beam ends begin there too.
constexpr Vec2 FirstAim{5, 1};

// The entity is scaled by `ModelScale` and the art zoomed by its inverse, so the two cancel out: a
// scale of 0.5 would go with a zoom of 2. The scale still applies to whatever else hangs on the
// entity.
SkeletonModel& AddModel(Entity& root, std::string name, std::string_view rig, std::string_view skin) {
    Entity& child = root.AddChild(std::move(name));
    child.SetLocalScale(CharacterZombieBase::ModelScale);
    auto& model = child.Add<SkeletonModel>(rig, skin);
    // The art is drawn at full size.
    model.zoom = 1 / CharacterZombieBase::ModelScale;
    return model;
}

void AddLooks(CharacterZombieBase& hero, const CharConfig& config) {
    Entity& root = hero.GetEntity();
    root.Add<SortingGroup>();
    root.Add<CharacterAnimationController>();
    hero.aimTrans = &root.AddChild("Aim", FirstAim);
    SkeletonModel& model =
        AddModel(root, "MainSkeleton", config.skeletonDataAsset, CharacterSkinPath::SkinName(0));
    model.reportsVisibility = true;
    model.aimTarget = hero.aimTrans;
    model.GetEntity().Add<WoundTint>();
    // On the living body, from the feet to the head bar: a fallen hero's place no longer matters.
    model.GetEntity().Add<InSight>(Rect{{-ShadowWidth / 2, 0}, {ShadowWidth / 2, HeadBarHeight}});
    hero.posSpawnBullet = &AddOnBone(model, "muzzle");

    // The fallen body and the shield are built with the hero but hidden. Neither is stored in a
    // field here, so their names, like that of the shadow, are what identifies them.
    AddModel(root, "DeadSkeleton", "heroes/dead", Rig::DefaultSkin).SetActive(false);
    auto& bubble = root.AddChild("ShieldSkeleton").Add<SkeletonModel>("props/shield");
    bubble.sortingOrder = 2;
    bubble.SetActive(false);
    AddFloorShadow(root, ShadowWidth).GetEntity().name = "Shadow";
    AddHeadBar(root, HeadBarKind::Squad, HeadBarHeight);
}

void AddPhysics(Entity& root) {
    root.tag = Tags::Player;
    root.layer = Layers::CharacterMain;
    auto& body = root.Add<RigidBody>();
    body.linearDamping = WalkerDamping;
    // Unlike an enemy, a hero has this solid collider on the root itself. The agent starts with
    // its movement switched off.
    auto& agent = root.Add<NavAgent>(body, root.Add<CapsuleCollider>(WalkerSize, WalkerOffset));
    agent.SetCanMove(false);
    root.Add<DestinationSetter>(agent);

    Entity& elbows = root.AddChild("ElbowRoom", CharacterZombieBase::ToChest);
    elbows.layer = Layers::ElbowRoom;
    // Solid, whereas the magnet below is a trigger. Two such circles touch when the chests are 1.6
    // apart.
    elbows.Add<CircleCollider>(ElbowRadius);

    Entity& magnet = root.AddChild("Magnet", WalkerOffset);
    magnet.layer = Layers::Magnet;
    magnet.Add<CircleCollider>().AsTrigger();
}

/// `spread` is how far its shots stray, in degrees. `finish` adds what is special to the weapon.
template <class T>
void Define(CharacterNameType type, float spread, void (*finish)(T&) = nullptr) {
    // The table must hold an entry for `type`, since the result of the search is used directly.
    const CharConfig& config =
        *std::ranges::find(GameTables::Get().characters.charConfig, type, &CharConfig::type);
    // `config` refers to the entry in the table, not to a local copy, so the capture remains valid
    // after this call, provided the table is not rebuilt. The hero keeps a pointer to its stats
    // there as well.
    Prefabs::Register(config.objCharater, [&config, spread, finish](Entity& root) {
        T& hero = root.Add<T>();
        hero.type = config.type;
        hero.characterID = config.id;
        hero.characterData = &config.characterStatsBaseData;
        hero.angleInscreaseRandomBullet = spread;
        AddLooks(hero, config);
        AddPhysics(root);
        AddActorAudio(root);
        hero.SetupReference();
        // The finishers read `mainSkeleton`, which this builder does not assign itself, so they
        // have to follow `SetupReference`.
        if (finish) finish(hero);
    });
}

void AddHeadPiece(PlayerZombieAkController& hero) { hero.akHead = &AddAkHead(*hero.mainSkeleton); }

void AddSecondPistol(PlayerZombieTwoPistolController& hero) {
    hero.posSpawnBullet2 = &AddOnBone(*hero.mainSkeleton, "muzzle2");
}

void AddPellet(PlayerZombieShotgunController& hero) { hero.countBullet = 3; }

void AddWitchHands(PlayerZombieWitchController& hero) {
    hero.posSpawnBullet2 = &AddOnBone(*hero.mainSkeleton, "muzzle2");
    hero.posEndLaser1 = &hero.GetEntity().AddChild("BeamEnd1", FirstAim);
    hero.posEndLaser2 = &hero.GetEntity().AddChild("BeamEnd2", FirstAim);
    // Both hands must be set by now: the first comes from `AddLooks`, the second from the line at
    // the top. The sparks are listed in the same order as the hands.
    for (Entity* hand : {hero.posSpawnBullet, hero.posSpawnBullet2})
        hero.listParticleLightning.push_back(
            &AddCrackle(hand->AddChild("Sparks"), LightningColor, 0.9f, false));
}

}  // namespace

void RegisterHeroes() {
    using enum CharacterNameType;
    // Without a finisher the controller has to be named. With one, it is deduced from the
    // function's parameter, so `AddHeadPiece` makes the Ak47 hero a `PlayerZombieAkController`.
    Define<PlayerZombieController>(Pistol, 4);
    Define(Ak47, 6, AddHeadPiece);
    Define(TwoPistol, 6, AddSecondPistol);
    Define<PlayerZombieArcherController>(Archer, 2);
    Define<PlayerZombieBazokaController>(Bazoka, 3);
    Define<PlayerZombieGatlingController>(Gatling, 9);
    Define<PlayerZombieFlamethrowerController>(Flamethrower, 0);
    Define(Shotgun, 13, AddPellet);
    Define<PlayerZombieShurikenController>(Shuriken, 4);
    Define(Witch, 0, AddWitchHands);

    RegisterProjectiles();
    RegisterGunEffects();
    RegisterBeams();
}

}  // namespace ragtag
